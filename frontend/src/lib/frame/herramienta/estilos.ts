/** Classes every tool form shares, so fields line up from one screen to the next. */
export const claseCampo =
	'mt-1.5 block h-11 w-full rounded-lg border border-input bg-bg px-3 text-[0.9375rem] text-fg shadow-xs transition-colors outline-none placeholder:text-fg-muted focus:border-accent focus:ring-3 focus:ring-accent/15';
export const claseCampoInvalido = 'border-error focus:border-error focus:ring-error/15';
export const claseEtiqueta = 'text-sm font-medium text-fg';
export const claseError = 'mt-1.5 text-sm text-error';
export const claseAyuda = 'mt-1.5 text-xs text-fg-muted';
export const claseCaption = 'text-xs font-semibold tracking-wider text-fg-muted uppercase';
