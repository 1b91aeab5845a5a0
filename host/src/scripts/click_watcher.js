// Hands outward links that ask for a new window to the desktop.
//
// Runs in its own script world: the page shares the DOM and its events with
// it but cannot see window.webkit.messageHandlers.abrirEnlace, so the host
// only ever hears from this watcher.
(() => {
  'use strict';

  const desktopSchemes = new Set(['http:', 'https:', 'mailto:', 'tel:']);
  const primaryButton = 0;

  const nearestLink = (event) =>
    event.composedPath().find((node) => node instanceof Element && node.nodeName === 'A');

  // Bubble phase on window, so every handler of the page has had its turn
  // and a link the page already took care of is left alone.
  window.addEventListener('click', (event) => {
    if (event.defaultPrevented || event.button !== primaryButton || event.metaKey || event.altKey) return;

    const link = nearestLink(event);
    if (!link || !link.hasAttribute('href')) return;
    const asksNewWindow = (link.getAttribute('target') || '').toLowerCase() === '_blank';
    if (!asksNewWindow && !event.ctrlKey && !event.shiftKey) return;

    let address;
    try {
      address = new URL(link.href);
    } catch {
      return;
    }
    if (!desktopSchemes.has(address.protocol)) return;

    event.preventDefault();
    window.webkit.messageHandlers.abrirEnlace.postMessage(address.href);
  });
})();
