// Runs in WebKit's PDF viewer (pdf.js) inside a print window, before the
// viewer reads its options. The document's print-on-open mark is honoured
// without the viewer's script sandbox: pdf.js then spots the print() in the
// open action by itself, and the dialog no longer waits for a second
// JavaScript engine to be loaded and started. Saved preferences of the viewer
// would bring the sandbox back, so none are read.
(() => {
  'use strict';
  const configure = () => {
    const options = window.PDFViewerApplicationOptions;
    if (!options) return;
    options.set('disablePreferences', true);
    options.set('enableScripting', false);
  };
  // pdf.js announces itself on the parent document when it may, else on its own.
  document.addEventListener('webviewerloaded', configure);
  try {
    parent.document.addEventListener('webviewerloaded', configure);
  } catch {
    // The viewer's parent is of another origin.
  }
})();
