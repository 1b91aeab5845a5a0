/** Button classes shared by the action bar and the bar that follows the page. */
export const boton =
	'inline-flex h-10 items-center justify-center gap-2 rounded-lg px-3.5 text-sm font-semibold transition-colors disabled:cursor-not-allowed disabled:opacity-50';
export const botonPrincipal = 'bg-accent-fill text-white hover:bg-accent-fill/90';
export const botonSecundario = 'border border-border bg-raised text-fg hover:bg-muted';
export const botonIcono =
	'inline-grid size-10 place-items-center rounded-lg border border-border bg-raised text-fg transition-colors hover:bg-muted disabled:cursor-not-allowed disabled:opacity-50';
