// Work that takes long, sent to a worker (module/worker.js) made from the
// page's own inlined text: the module's and the worker's.  One worker per
// kind of job (by default its task's kind, `tarea`; a task shared among
// several workers gives each its own kind); a new job of a kind ends the
// one still running, since its results would no longer be shown.
import { language } from "../text/catalogue.js";

const workers = new Map();  // kind -> the worker busy with it
let source = null;

function workerSource() {
  if (!source) {
    const code = document.getElementById("codigo-modulo").textContent + "\n" +
                 document.getElementById("codigo-trabajador").textContent;
    source = URL.createObjectURL(new Blob([code], { type: "text/javascript" }));
  }
  return source;
}

// Runs the task (a message with its kind in `tarea`): onResult(message)
// for each result, onEnd() after the last.
export function runJob(task, onResult, onEnd, kind = task.tarea) {
  cancelJob(kind);
  const worker = new Worker(workerSource());
  workers.set(kind, worker);
  worker.onmessage = ({ data }) => {
    if (workers.get(kind) !== worker) return;
    if (data.fin) {
      worker.terminate();
      workers.delete(kind);
      onEnd();
    } else {
      onResult(data);
    }
  };
  worker.postMessage({ ...task, idioma: language() });
}

export function cancelJob(kind) {
  const worker = workers.get(kind);
  if (worker) worker.terminate();
  workers.delete(kind);
}
