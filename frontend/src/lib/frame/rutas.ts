/**
 * The route of a URL path as the registry writes it: prerendered screens live in
 * folders, so the address may carry a trailing slash ("/caja/" is "/caja").
 */
export function rutaDe(pathname: string): string {
	return pathname.length > 1 && pathname.endsWith('/')
		? pathname.replace(/\/+$/, '') || '/'
		: pathname;
}
