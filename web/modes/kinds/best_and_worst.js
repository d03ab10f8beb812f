// «ordenes»: the best and the worst of the orders, chosen in two lists.
export default {
  row: "practica-ordenes-fila",
  show() {},
  answer: (x, form) => ({ mejor: form.text("practica-mejor"), peor: form.text("practica-peor") }),
  // The method on a worst order, with more records.
  moment: x => ({ metodo: x.metodo, orden: x.peores[0], talle: "32", semilla: "1", step: "fin" }),
};
