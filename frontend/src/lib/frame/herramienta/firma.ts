/**
 * The signature image: 320 × 120 pixels whatever size the pad is shown at,
 * dark strokes 2.2 pixels wide on a transparent background.
 */
export const anchoFirma_px = 320;
export const altoFirma_px = 120;
export const anchoTrazo_px = 2.2;
export const colorTrazo = '#1c1917';

/**
 * From the pad as displayed to the image: x and y scale separately, and the
 * pen width in displayed pixels that draws 2.2 image pixels.
 *
 *   escalaFirma(160, 60) → { x: 2, y: 2, trazo: 1.1 }   a press at (80, 30) lands on (160, 60)
 */
export function escalaFirma(ancho: number, alto: number): { x: number; y: number; trazo: number } {
	return {
		x: anchoFirma_px / ancho,
		y: altoFirma_px / alto,
		trazo: (anchoTrazo_px * ancho) / anchoFirma_px
	};
}
