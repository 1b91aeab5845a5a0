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
export * from './validador';
export * from './calendario';
export * from './cv';
