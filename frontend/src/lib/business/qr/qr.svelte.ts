// The QR screen's state: every field of every kind is kept while the kind
// changes, the code follows the chosen kind at once, and nothing is stored.
import {
	leyendaCartelQr,
	nombreArchivo,
	payloadQr,
	pdfCartelQr,
	type DatosQr,
	type TipoQr
} from '$lib/core';
import { descargarArchivo, entregar } from '$lib/platform/entrega';
import { bytesDeDataUrl, dibujarQr } from './dibujarQr';

export const archivoImagenQr = 'qr-ventola.png';

export class PantallaQr {
	datos = $state<DatosQr>({
		tipo: 'whatsapp',
		numero: '',
		mensaje: '',
		enlace: '',
		texto: '',
		negocio: ''
	});

	readonly payload = $derived(payloadQr(this.datos));
	readonly imagen = $derived(dibujarQr(this.payload));
	readonly leyenda = $derived(leyendaCartelQr(this.datos));

	elegir = (tipo: TipoQr) => {
		this.datos.tipo = tipo;
	};

	descargarImagen = () => {
		if (!this.imagen) return;
		descargarArchivo(bytesDeDataUrl(this.imagen), archivoImagenQr, 'image/png');
	};

	descargarCartel = () => {
		if (!this.imagen) return;
		const bytes = pdfCartelQr(this.imagen, this.datos.negocio, this.leyenda, 'descargar');
		void entregar(bytes, nombreArchivo('qr'), 'descargar');
	};
}
