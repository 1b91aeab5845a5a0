// Build-time settings: outside addresses the program links to.

/** The publisher's web address, shown in the footer. */
export const webEditor = 'https://ventola.ec';

/** The Nager.Date public holiday service the desktop program asks directly. */
export const servicioFeriados = 'https://date.nager.at';

/** The SRI's online services, home of its public RUC consultation page. */
export const servicioSri = 'https://srienlinea.sri.gob.ec';
