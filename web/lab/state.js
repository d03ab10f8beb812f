// The lab page's state, in one object: what the page shows and what the
// address holds.  Each part of the page keeps its own field and draws from
// it; change() tells every listener (the address, above all).
//   input:    the input that ran ({methods, keys, order, size, seed, rank,
//             runs}), or null;
//   step:     the player's event where it stopped (undefined: the start);
//   speed:    the player's speed as the student set it (1 .. 100), kept for
//             every new run (undefined: the player's own);
//   practice: the exercise asked ({seed, kind, exercise}) or null (its
//             scores are the page's progress, course/progress.js);
//   predict:  the step asked about ({step, what, answer, typed}) or null, and
//             predictScore;
//   doing:    the run the student carries out ({method, seed, keys, trace,
//             replay, chosen, marked, history, tries}) or null;
//   language: the page's language as the address asked for it ("en"), or
//             null where the browser's languages chose it.
export class PageState extends EventTarget {
  constructor() {
    super();
    this.input = null;
    this.step = undefined;
    this.speed = undefined;
    this.practice = null;
    this.predict = null;
    this.predictScore = { right: 0, asked: 0 };
    this.doing = null;
    this.language = null;
  }

  change(fields) {
    Object.assign(this, fields);
    this.dispatchEvent(new Event("change"));
  }
}
