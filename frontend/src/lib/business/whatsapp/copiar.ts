import { avisar } from '$lib/frame/avisos';

/**
 * Writes `texto` to the clipboard and says how it went: the clipboard may be
 * missing, refused by a permission, or outside a secure page.
 */
export async function copiarMensaje(texto: string): Promise<boolean> {
	try {
		if (!navigator.clipboard) throw new Error('Sin portapapeles');
		await navigator.clipboard.writeText(texto);
		avisar({ titulo: 'Mensaje copiado', color: 'success' });
		return true;
	} catch {
		avisar({
			titulo: 'No se pudo copiar',
			descripcion: 'Selecciona y copia a mano.',
			color: 'error'
		});
		return false;
	}
}
