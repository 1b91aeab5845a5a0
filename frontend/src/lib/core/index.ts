// The typed facade over the wasm core, one module per tool or small area.
// Screens import from here and call synchronously once `iniciarCore` has resolved.
export { iniciarCore } from './modulo';
export * from './registro';
export * from './numeros';
export * from './tasas';
export * from './redaccion';
export * from './almacen';
export * from './prefill';
export * from './feriados';
export * from './calculadoras';
export * from './precio';
export * from './liquidacion';
export * from './rol';
export * from './horasExtra';
export * from './acta';
export * from './validador';
export * from './calendario';
export * from './limites';
export * from './emisor';
export * from './proforma';
export * from './recibo';
export * from './cv';
export * from './caja';
