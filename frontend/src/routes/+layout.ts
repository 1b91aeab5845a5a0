import { iniciarCore } from '$lib/core';

export const prerender = true;
// Each screen is written as <route>/index.html, the form both the desktop host and
// ordinary static servers resolve for "/caja" and "/caja/".
export const trailingSlash = 'always';

export async function load() {
	await iniciarCore();
}
