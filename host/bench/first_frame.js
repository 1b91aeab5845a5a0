// Benchmark only: reports the first frame after the document has loaded.
// The callback runs in that frame's rendering update, just before its paint,
// so a long task the page starts afterwards does not count as start-up.
// Sends "timeOrigin loadEventEnd now" in milliseconds, so the run can be
// split into start-up before the document and the document's own load.
addEventListener('load', () => {
  requestAnimationFrame(() => {
    const navigation = performance.getEntriesByType('navigation')[0];
    const loaded = navigation ? navigation.loadEventEnd || navigation.loadEventStart : 0;
    const report = `${performance.timeOrigin.toFixed(0)} ${loaded.toFixed(0)} ${performance.now().toFixed(0)}`;
    window.webkit.messageHandlers.primerCuadro.postMessage(report);
  });
});
