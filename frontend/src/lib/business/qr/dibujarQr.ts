// The code's image, drawn by the QR encoder in the page (the core only says
// what the code holds). The encoder answers its callback before returning, so
// the image follows the payload in the same update, with no stale picture.
import QRCode, { type QRCodeToDataURLOptions } from 'qrcode';

const opciones: QRCodeToDataURLOptions = {
	type: 'image/png',
	width: 512,
	margin: 1,
	color: { dark: '#0c2340', light: '#ffffff' },
	errorCorrectionLevel: 'M'
};

/** The code as a PNG data URL; '' for an empty payload or one no QR version can hold. */
export function dibujarQr(payload: string): string {
	if (!payload) return '';
	let imagen = '';
	try {
		QRCode.toDataURL(payload, opciones, (error, url) => {
			imagen = error ? '' : url;
		});
	} catch {
		return '';
	}
	return imagen;
}

/** The bytes of a base64 data URL, to hand over as a file. */
export function bytesDeDataUrl(dataUrl: string): Uint8Array {
	const base64 = dataUrl.slice(dataUrl.indexOf(',') + 1);
	const binario = atob(base64);
	const bytes = new Uint8Array(binario.length);
	for (let i = 0; i < binario.length; i++) bytes[i] = binario.charCodeAt(i);
	return bytes;
}
