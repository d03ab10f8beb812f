// The page and a SCORM 1.2 platform: the API object found where the
// standard search looks (up the frames, at most 7 levels, then the opener),
// a session that reports the score, the status and the suspend data and is
// closed once, the page's progress joined to it, and nothing at all without
// a platform.
import { test } from "node:test";
import assert from "node:assert/strict";

import { findApi, joinPlatform, lessonStatus, sessionTime, startScorm, finishOnUnload }
  from "../../web/course/scorm.js";
import { createProgress } from "../../web/course/progress.js";

// What a platform's API object records, as SCORM 1.2 names its calls.
function fakeApi(values = {}) {
  const data = { "cmi.core.lesson_status": "not attempted", ...values };
  const calls = [];
  return {
    data,
    calls,
    LMSInitialize: arg => (calls.push(["LMSInitialize", arg]), "true"),
    LMSGetValue: element => (calls.push(["LMSGetValue", element]), data[element] ?? ""),
    LMSSetValue: (element, value) => {
      calls.push(["LMSSetValue", element, value]);
      data[element] = value;
      return "true";
    },
    LMSCommit: arg => (calls.push(["LMSCommit", arg]), "true"),
    LMSFinish: arg => (calls.push(["LMSFinish", arg]), "true"),
    LMSGetLastError: () => "0",
  };
}

// A window levels frames below a top window; the top one has the API.
function framed(levels, api) {
  const top = { API: api };
  top.parent = top;
  let win = top;
  for (let i = 0; i < levels; ++i) win = { parent: win };
  return win;
}

test("the API is found up to 7 frames up, or through the opener, and not further", () => {
  const api = fakeApi();
  assert.equal(findApi(framed(0, api)), api);
  assert.equal(findApi(framed(7, api)), api);
  assert.equal(findApi(framed(8, api)), null);
  const popup = { opener: framed(2, api) };
  popup.parent = popup;
  assert.equal(findApi(popup), api);
  // A parent of another origin throws on every access.
  const guarded = new Proxy({}, { get() { throw new Error("SecurityError"); } });
  assert.equal(findApi({ parent: guarded }), null);
  // Something called API that is not one.
  assert.equal(findApi(framed(1, { name: "otro" })), null);
});

test("without a platform nothing happens", () => {
  const alone = {};
  alone.parent = alone;
  assert.equal(startScorm(alone), null);
  const refusing = fakeApi();
  refusing.LMSInitialize = () => "false";
  assert.equal(startScorm(framed(1, refusing)), null);
});

test("a session reports the score, the status and the suspend data, and ends once", () => {
  const api = fakeApi({ "cmi.suspend_data": "{\"v\":1}" });
  let clock = 1000;
  const session = startScorm(framed(2, api), { now: () => clock });
  assert.equal(api.calls[0][0], "LMSInitialize");
  assert.equal(api.data["cmi.core.lesson_status"], "incomplete", "a lesson begun");
  assert.equal(session.suspendData(), "{\"v\":1}");

  assert.equal(session.report({ right: 3, asked: 4, suspendData: "estado" }), true);
  assert.equal(api.data["cmi.core.score.raw"], "75");
  assert.equal(api.data["cmi.core.score.min"], "0");
  assert.equal(api.data["cmi.core.score.max"], "100");
  assert.equal(api.data["cmi.core.lesson_status"], "incomplete");
  assert.equal(api.data["cmi.suspend_data"], "estado");
  assert.deepEqual(api.calls.at(-1), ["LMSCommit", ""]);

  session.report({ right: 9, asked: 12 });
  assert.equal(api.data["cmi.core.lesson_status"], "completed");
  assert.equal(api.data["cmi.suspend_data"], "estado", "kept when none is given");

  clock += 61_500;
  session.finish();
  session.finish();
  assert.equal(api.data["cmi.core.session_time"], "0000:01:01.50");
  assert.equal(api.data["cmi.core.exit"], "");
  assert.equal(api.calls.filter(c => c[0] === "LMSFinish").length, 1);
  assert.equal(session.report({ right: 1, asked: 1 }), false, "nothing after the end");
});

test("the status against the course's mastery score; suspended while incomplete", () => {
  assert.equal(lessonStatus(9, 9, null), "incomplete");
  assert.equal(lessonStatus(7, 10, 70), "passed");
  assert.equal(lessonStatus(6, 10, 70), "failed");
  assert.equal(lessonStatus(0, 10, null), "completed");
  const api = fakeApi({ "cmi.student_data.mastery_score": "80",
                        "cmi.core.lesson_status": "incomplete" });
  const session = startScorm(framed(1, api));
  session.report({ right: 8, asked: 10 });
  assert.equal(api.data["cmi.core.lesson_status"], "passed");
  session.report({ right: 1, asked: 2 });
  session.finish();
  assert.equal(api.data["cmi.core.exit"], "suspend");
});

test("the session ends when the page is left", () => {
  const api = fakeApi();
  const listeners = {};
  const win = { API: api, addEventListener: (type, f) => { (listeners[type] ??= []).push(f); } };
  win.parent = win;
  const session = startScorm(win);
  finishOnUnload(win, session);
  for (const f of listeners.pagehide) f();
  for (const f of listeners.unload ?? []) f();
  assert.equal(session.open, false);
  assert.equal(api.calls.filter(c => c[0] === "LMSFinish").length, 1);
});

test("session times as SCORM 1.2 writes them", () => {
  assert.equal(sessionTime(0), "0000:00:00.00");
  assert.equal(sessionTime(3_723_456), "0001:02:03.46");
});

test("the page's progress in a platform: the platform's scores, each new one reported", () => {
  const storage = new Map();
  const local = { getItem: k => storage.get(k) ?? null, setItem: (k, v) => storage.set(k, v),
                  removeItem: k => storage.delete(k) };
  const visit = values => {
    const api = fakeApi(values);
    const win = { API: api, addEventListener() {} };
    win.parent = win;
    const progress = createProgress({ storage: local });
    return { api, progress, session: joinPlatform(win, progress) };
  };
  // Done in this browser outside the course: not the course's.
  createProgress({ storage: local }).markFirstTry("hacer", "1", { metodo: "Shell", correcta: true });
  const first = visit();
  assert.deepEqual(first.progress.summary(), { right: 0, asked: 0 });
  assert.equal(first.api.data["cmi.core.score.raw"], "0");
  const commits = () => first.api.calls.filter(c => c[0] === "LMSCommit").length;
  const before = commits();
  first.progress.markSeen("practica", "3/todas");
  assert.equal(commits(), before + 1, "the seen mark is kept at once");
  first.progress.markSeen("practica", "3/todas");
  assert.equal(commits(), before + 1, "nothing new to report");
  first.progress.markFirstTry("practica", "3/todas", { metodo: "Rapido", tipo: "cuentas",
                                                        correcta: true });
  assert.equal(first.api.data["cmi.core.score.raw"], "0", "seen before the answer");
  first.progress.markFirstTry("practica", "4/todas", { metodo: "Rapido", tipo: "cuentas",
                                                        correcta: true });
  assert.equal(first.api.data["cmi.core.score.raw"], "50");
  // The next visit, on another browser: the platform's suspend data.
  storage.clear();
  const next = visit({ "cmi.suspend_data": first.api.data["cmi.suspend_data"] });
  assert.deepEqual(next.progress.summary(), { right: 1, asked: 2 });
  assert.equal(next.progress.answered("practica", "4/todas"), true);
  assert.equal(next.session.kept, false);
  // Data this page cannot read: the platform's score, status and data stay.
  const stored = { "cmi.suspend_data": "{roto", "cmi.core.score.raw": "90",
                   "cmi.core.lesson_status": "passed" };
  const broken = visit(stored);
  assert.equal(broken.session.kept, true);
  broken.progress.markFirstTry("practica", "5/todas", { metodo: "Rapido", tipo: "cuentas",
                                                         correcta: false });
  broken.session.finish();
  for (const [element, value] of Object.entries(stored)) assert.equal(broken.api.data[element], value);
  const alone = { addEventListener() {} };
  alone.parent = alone;
  assert.equal(joinPlatform(alone, createProgress({ storage: null })), null);
});
