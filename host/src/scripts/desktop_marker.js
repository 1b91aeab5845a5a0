// Runs before any script of the page: the front end turns on its desktop
// behaviour (no download links, no web-only features) when it sees this.
window.__VENTOLA_ESCRITORIO__ = true;
