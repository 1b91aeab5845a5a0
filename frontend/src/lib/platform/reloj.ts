/**
 * The user's today: the calendar date where the machine is, not UTC's. In
 * Ecuador (UTC−5) the UTC date turns at 19:00, which would date an evening
 * receipt tomorrow and file an evening sale under the next month.
 *
 *   fechaDeHoy()                    "2026-10-31" at 20:30 in Guayaquil, while UTC is already 1 November
 *   fechaDeHoy(new Date(t))        the same for a given instant
 *
 * Read once per use and handed to the core as a value; the core has no clock.
 */
import { fechaHoy } from '$lib/core';

export function fechaDeHoy(ahora: Date = new Date()): string {
	// The core names the UTC day of an instant: moved by the zone's offset, that is the local day.
	return fechaHoy(ahora.getTime() - ahora.getTimezoneOffset() * 60_000);
}
