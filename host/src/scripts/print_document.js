// Runs at the start of every top-level document; acts only in a print window,
// on the page WebKit makes to show a PDF at a blob: URL, which holds nothing
// but the viewer's frame. Keys go to the focused frame, and the viewer, of
// another origin, is not allowed to take the focus itself: without this the
// window opens with the focus on this empty page, and Ctrl+S, Ctrl+P or the
// arrows reach nobody until the user clicks into the document.
(() => {
  'use strict';
  if (location.protocol !== 'blob:') return;
  const viewer = () => document.querySelector('iframe[src^="webkit-pdfjs-viewer:"]');
  const focusViewer = () => {
    const frame = viewer();
    if (frame && document.activeElement !== frame) frame.focus();
  };
  // WebKit adds the frame once the document's first bytes are in.
  const arrival = new MutationObserver(() => {
    if (!viewer()) return;
    arrival.disconnect();
    focusViewer();
  });
  arrival.observe(document, { childList: true, subtree: true });
  // Whenever the window hands the focus back to this page, it goes on to the viewer.
  window.addEventListener('focus', focusViewer);
})();
