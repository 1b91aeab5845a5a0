import { browser } from '$app/environment';

/**
 * True inside the desktop host, which sets its marker before any page script runs.
 * Read once at start-up; prerendered pages are drawn for the web (false).
 */
export const escritorio: boolean = browser && window.__VENTOLA_ESCRITORIO__ === true;
