// Today is the day on the user's own calendar, whatever UTC says.
import { afterEach, beforeAll, describe, expect, it } from 'vitest';
import { iniciarCore } from '$lib/core';
import { fechaDeHoy } from './reloj';

beforeAll(() => iniciarCore());

const zonaAntes = process.env.TZ;
afterEach(() => {
	process.env.TZ = zonaAntes;
});

describe('fechaDeHoy', () => {
	it.each([
		// 20:30 in Guayaquil (UTC−5) on the last day of a month is already the 1st in UTC.
		['America/Guayaquil', '2026-11-01T01:30:00Z', '2026-10-31'],
		['America/Guayaquil', '2026-12-31T23:59:00-05:00', '2026-12-31'],
		['America/Guayaquil', '2027-01-01T00:00:00-05:00', '2027-01-01'],
		['America/Guayaquil', '2026-03-01T04:59:59Z', '2026-02-28'],
		// Galápagos (UTC−6), and east of UTC, where the local day starts first.
		['Pacific/Galapagos', '2026-07-01T05:30:00Z', '2026-06-30'],
		['Europe/Madrid', '2026-06-30T22:30:00Z', '2026-07-01'],
		['UTC', '2026-06-30T23:59:59Z', '2026-06-30']
	])('in %s at %s is %s', (zona, instante, esperado) => {
		process.env.TZ = zona;
		expect(fechaDeHoy(new Date(instante))).toBe(esperado);
	});
});
