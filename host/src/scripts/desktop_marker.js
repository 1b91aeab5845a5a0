// Runs before any script of the page: the front end turns on its desktop
// behaviour (no download links, no web-only features) when it sees this.
window.__VENTOLA_ESCRITORIO__ = true;

// Where the host reports how a download ended. A report can arrive before the
// app has loaded its listener, so it waits here until one is set.
(() => {
  'use strict';
  const pending = [];
  let listener = null;
  const fixed = { configurable: false, enumerable: false, writable: false };
  Object.defineProperty(window, '__ventolaEntrega', {
    ...fixed,
    value: (report) => (listener ? listener(report) : pending.push(report))
  });
  Object.defineProperty(window, '__ventolaOirEntregas', {
    ...fixed,
    value: (callback) => {
      listener = callback;
      for (const report of pending.splice(0)) callback(report);
    }
  });
})();
