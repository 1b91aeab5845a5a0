// Benchmark only: reports the first painted frame of the loaded document.
// A second animation frame starts only after the first one was presented.
addEventListener('load', () => {
  requestAnimationFrame(() => {
    requestAnimationFrame(() => window.webkit.messageHandlers.primerCuadro.postMessage(''));
  });
});
