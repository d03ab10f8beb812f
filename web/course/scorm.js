// The page inside a course platform that speaks SCORM 1.2: the platform's
// API object is found in a window around the page, the session is opened,
// the score, the lesson's status and the suspend data (the progress kept
// between visits) are reported and committed, and the session is closed
// when the page goes away.  Without an API object nothing happens and the
// page is the offline page it always is.
import { NO_SCORES } from "./progress.js";

// The standard search: this window, then its parents, at most 7 levels up.
const MAX_LEVELS = 7;
// Answers before the lesson counts as done.
export const ENOUGH_ANSWERS = 10;

function apiIn(win) {
  try {
    const api = win.API;
    return api && typeof api.LMSInitialize === "function" ? api : null;
  } catch {
    return null;  // a window of another origin
  }
}

function parentOf(win) {
  try {
    return win.parent && win.parent !== win ? win.parent : null;
  } catch {
    return null;
  }
}

function searchUp(win) {
  for (let level = 0; win && level <= MAX_LEVELS; ++level) {
    const api = apiIn(win);
    if (api) return api;
    win = parentOf(win);
  }
  return null;
}

// The API object of the window's frames, or else of the window that opened
// it and of that one's frames; null when there is none.
export function findApi(win) {
  const api = searchUp(win);
  if (api) return api;
  let opener = null;
  try {
    opener = win.opener ?? null;
  } catch {
    opener = null;
  }
  return opener ? searchUp(opener) : null;
}

// "0001:02:03.40", as SCORM 1.2 writes a session's length.
export function sessionTime(milliseconds) {
  const hundredths = Math.max(0, Math.round(milliseconds / 10));
  const hours = Math.floor(hundredths / 360000);
  const minutes = Math.floor(hundredths / 6000) % 60;
  const seconds = (hundredths % 6000) / 100;
  const two = n => String(n).padStart(2, "0");
  return String(Math.min(hours, 9999)).padStart(4, "0") + ":" + two(minutes) + ":" +
      seconds.toFixed(2).padStart(5, "0");
}

// The lesson's status for a score: incomplete until enough answers; then,
// against the mastery score the course gave (if any), passed or failed;
// else completed.
export function lessonStatus(right, asked, masteryScore) {
  if (asked < ENOUGH_ANSWERS) return "incomplete";
  if (masteryScore === null) return "completed";
  return 100 * right >= masteryScore * asked ? "passed" : "failed";
}

// Opens a session with the platform around win; null without one, or when
// the platform refuses it.  now: the clock, for the session's length.
export function startScorm(win, { now = () => Date.now() } = {}) {
  const api = findApi(win);
  if (!api || String(api.LMSInitialize("")) !== "true") return null;
  const started = now();
  let open = true;
  const set = (element, value) => String(api.LMSSetValue(element, String(value))) === "true";
  const get = element => String(api.LMSGetValue(element) ?? "");

  const mastery = Number.parseFloat(get("cmi.student_data.mastery_score"));
  const masteryScore = Number.isFinite(mastery) ? mastery : null;
  let status = get("cmi.core.lesson_status");
  if (status === "" || status === "not attempted") {
    status = "incomplete";
    set("cmi.core.lesson_status", status);
    api.LMSCommit("");
  }

  return {
    // What the platform kept of the last visit ("" on the first one).
    suspendData: () => get("cmi.suspend_data"),
    // The first-try score over everything answered, as a percentage, its
    // status, and the progress to keep; committed at once.
    report({ right, asked, suspendData }) {
      if (!open) return false;
      const raw = asked > 0 ? Math.round((100 * right) / asked) : 0;
      status = lessonStatus(right, asked, masteryScore);
      const all = [
        set("cmi.core.score.min", 0),
        set("cmi.core.score.max", 100),
        set("cmi.core.score.raw", raw),
        set("cmi.core.lesson_status", status),
      ];
      if (suspendData !== undefined) all.push(set("cmi.suspend_data", suspendData));
      return String(api.LMSCommit("")) === "true" && all.every(Boolean);
    },
    // Closes the session once: its length, and whether the student may come
    // back to an unfinished lesson.
    finish() {
      if (!open) return;
      open = false;
      set("cmi.core.session_time", sessionTime(now() - started));
      set("cmi.core.exit", status === "incomplete" ? "suspend" : "");
      api.LMSCommit("");
      api.LMSFinish("");
    },
    get open() { return open; },
  };
}

// Closes the session when the page is left (pagehide covers the pages kept
// in the back-forward cache, unload the rest).
export function finishOnUnload(win, session) {
  const finish = () => session.finish();
  win.addEventListener("pagehide", finish);
  win.addEventListener("unload", finish);
}

// The page's progress joined to the platform around win: what the platform
// kept replaces this browser's scores (none on a first visit, so that a
// course counts only what was done in it), each new score is reported with
// the progress to keep, and the session closes with the page.  Suspend data
// that this page cannot read (another package's, or damaged) is never
// overwritten: the platform keeps its score, status and data, nothing of
// this visit is reported, and the session's `kept` is true for the page to
// say so.  Returns the session, or null, and nothing done, without a
// platform.
export function joinPlatform(win, progress, options) {
  const session = startScorm(win, options);
  if (!session) return null;
  const kept = session.suspendData();
  session.kept = kept !== "" && !progress.restore(kept);
  if (kept === "") progress.restore(NO_SCORES);
  if (!session.kept) {
    let reported = null;
    // A change of the attempts alone is not reported.
    const report = () => {
      const suspendData = progress.suspendData();
      if (suspendData === reported) return;
      reported = suspendData;
      session.report({ ...progress.summary(), suspendData });
    };
    report();
    progress.onChange(report);
  }
  finishOnUnload(win, session);
  return session;
}
