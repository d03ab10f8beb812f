// The player's speed: the slider's 1 .. 100 from one event a second to
// FASTEST, evenly in the logarithm.
import { fill, language, tr } from "../text/catalogue.js";

export const FASTEST = 150000;  // events a second at the top speed: 500 records' bubble sort in 2 s
export const DEFAULT_SPEED = 15;  // about five events a second

export const perSecond = value => Math.pow(FASTEST, (Number(value) - 1) / 99);

function rateNumber(value) {
  const r = perSecond(value);
  return r < 10 ? r.toFixed(1) : Math.round(r).toLocaleString(language());
}

export const rateText = value => fill(tr("%1 sucesos/s"), [rateNumber(value)]);

// The rate as a screen reader says the slider's value.
export const rateWords = value => fill(tr("%1 sucesos por segundo"), [rateNumber(value)]);

// The slider's position at which a play from the start reaches event `to`
// in a few seconds at most.
export const speedToReach = to => Math.ceil(1 + 99 * Math.log10(Math.max(1, to / 4)) / 2.6);
