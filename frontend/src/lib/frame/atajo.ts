const tiposSinTexto = new Set([
	'button',
	'checkbox',
	'color',
	'file',
	'image',
	'radio',
	'range',
	'reset',
	'submit'
]);

/** Whether keys pressed with focus on `objetivo` are typing: there the shortcut stays a plain key. */
export function escribeTexto(objetivo: EventTarget | null): boolean {
	if (!(objetivo instanceof HTMLElement)) return false;
	if (objetivo.isContentEditable || objetivo instanceof HTMLTextAreaElement) return true;
	return objetivo instanceof HTMLInputElement && !tiposSinTexto.has(objetivo.type);
}

/** Ctrl+K everywhere; Cmd+K too on Apple keyboards, where Cmd plays Ctrl's part. */
export function esAtajoPaleta(evento: KeyboardEvent, apple: boolean): boolean {
	if (evento.altKey || evento.shiftKey || evento.repeat) return false;
	if (evento.key.toLowerCase() !== 'k' && evento.code !== 'KeyK') return false;
	return evento.ctrlKey || (apple && evento.metaKey);
}

export function esApple(): boolean {
	return /Mac|iPhone|iPad|iPod/.test(navigator.platform || navigator.userAgent);
}

/**
 * Whether a modal dialog (a confirmation, the restore of a backup) is open:
 * the palette would open under it and a tool chosen there would leave the
 * page, dropping what the dialog was asking.
 */
export function hayDialogoModal(raiz: ParentNode = document): boolean {
	return raiz.querySelector('[aria-modal="true"]') !== null;
}
