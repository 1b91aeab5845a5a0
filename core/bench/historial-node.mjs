// The history's store through the wasm module in Node: 100 records in each of
// the twelve lists the history shows, 1000 cash-book movements and the issuer
// profile, as the screens save them. Export and import of the backup against
// a plain JSON.stringify / JSON.parse of the same store, and the history's
// sections against reading the twelve lists with cargarLista.
//
//   node core/bench/historial-node.mjs [calls per batch] [batches]

import { cargarModulo, comprobar, informe, medirJuntos } from "./medir.mjs";

const modulo = await cargarModulo();

// A drawn signature of a few kilobytes, as the pad hands it over.
const firma = `data:image/png;base64,${"iVBORw0KGgoAAAANSUhEUgAAAUAAAAB4CAYAAAB1ovlv".repeat(60)}`;

const porTipo = {
  "ventola:proformas": (i) => ({
    id: `p${i}`,
    fecha: "2026-03-01",
    numero: `P-${String(i).padStart(4, "0")}`,
    notas: "Válida 15 días",
    emisor: {
      nombre: "Ferretería Luz",
      ruc: "1790012345001",
      direccion: "Quito",
      telefono: "099",
    },
    cliente: { nombre: `Cliente ${i}`, identificacion: "0102030405" },
    items: Array.from({ length: 5 }, (_, k) => ({
      descripcion: `Artículo ${k}`,
      cantidad: String(k + 1),
      precio: 12.5 + k,
    })),
    conIva: i % 2 === 0,
    firma: i % 10 === 0 ? firma : "",
  }),
  "ventola:recibos": (i) => ({
    id: `r${i}`,
    emisor: "Ferretería Luz",
    recibiDe: `Cliente ${i}`,
    monto: String(100 + i),
    concepto: "Abono",
    fecha: "2026-03-02",
    firma: i % 10 === 0 ? firma : "",
  }),
  "ventola:nominas": (i) => ({
    id: `n${i}`,
    empresa: "Sol",
    empleado: `Empleado ${i}`,
    cargo: "Cajera",
    periodo: "Julio 2026",
    sueldo: String(482 + i),
    horasExtra: 20,
    otrosIngresos: "",
    anticipos: 50,
    otrosDescuentos: 0,
    fondosReserva: i % 2 === 0,
  }),
  "ventola:liquidaciones": (i) => ({
    id: `l${i}`,
    sueldo: 600 + i,
    fechaIngreso: "2022-03-15",
    fechaSalida: "2025-06-30",
    motivo: "despido_intempestivo",
    region: "sierra_oriente",
    proteccion: "ninguna",
    periodoPrueba: false,
    decimosMensualizados: false,
    fondosMensualizados: false,
    diasVacacionesGozados: 0,
  }),
  "ventola:horas": (i) => ({
    id: `h${i}`,
    sueldo: String(480 + i),
    suplementariasDiurnas: 8,
    suplementariasNocturnas: "2",
    extraordinarias: 4,
  }),
  "ventola:cartas": (i) => ({
    id: `c${i}`,
    tipo: i % 2 ? "renuncia" : "desahucio",
    trabajador: `Trabajador ${i}`,
    cedula: "0102030405",
    cargo: "Chofer",
    empresa: "ACME",
    representante: "Luis",
    ciudad: "Quito",
    fecha: "2026-05-04",
    ultimoDia: "",
    motivo: "",
    agradecimiento: true,
    firma: i % 10 === 0 ? firma : "",
  }),
  "ventola:cv": (i) => ({
    id: `v${i}`,
    plantilla: "moderna",
    nombre: `Persona ${i}`,
    profesion: "Contadora",
    email: "eva@x.ec",
    perfil: "Ordenada y puntual.",
    experiencia: [
      {
        cargo: "Asistente",
        empresa: "Sol",
        periodo: "2020-2024",
        descripcion: "Cuentas",
      },
    ],
    educacion: [{ titulo: "CPA", institucion: "UCE", periodo: "2015-2019" }],
    habilidades: [{ categoria: "Oficina", items: "Excel, Word" }],
    idiomas: ["Español", "Inglés"],
  }),
  "ventola:contratos": (i) => ({
    id: `k${i}`,
    tipo: "trabajo",
    parteA: { nombre: "Sol", id: "0999999999001" },
    parteB: { nombre: `Trabajador ${i}`, id: "0102030405" },
    ciudad: "Quito",
    fecha: "2026-02-01",
    extra: {
      cargo: "Vendedor",
      sueldo: "500",
      jornada: "40 horas",
      plazo: "indefinido",
      inicio: "2026-02-01",
    },
    firmaA: i % 10 === 0 ? firma : "",
    firmaB: "",
  }),
  "ventola:finiquitos": (i) => ({
    id: `f${i}`,
    empleador: "Sol",
    rucEmpleador: "0999999999001",
    trabajador: `Trabajador ${i}`,
    cedula: "0102030405",
    cargo: "Bodeguero",
    ciudad: "Quito",
    fecha: "2026-03-01",
    sueldo: 700,
    fechaIngreso: "2023-01-02",
    fechaSalida: "2026-02-28",
    motivo: "renuncia",
    region: "sierra_oriente",
    periodoPrueba: false,
    decimosMensualizados: false,
    fondosMensualizados: false,
    diasVacacionesGozados: 0,
    firmaEmpleador: "",
    firmaTrabajador: "",
  }),
  "ventola:cobros": (i) => ({
    id: `b${i}`,
    acreedor: "Sol",
    deudor: `Cliente ${i}`,
    monto: 75 + i,
    concepto: "Factura 12",
    fechaVencimiento: "2026-01-31",
    ciudad: "Quito",
    fecha: "2026-02-10",
    tono: "cordial",
    firma: "",
  }),
  "ventola:pagares": (i) => ({
    id: `g${i}`,
    numero: `PG-${String(i).padStart(4, "0")}`,
    deudor: `Cliente ${i}`,
    cedulaDeudor: "0102030405",
    acreedor: "Sol",
    monto: 1500,
    fechaEmision: "2026-01-10",
    fechaVencimiento: "2026-09-30",
    ciudad: "Quito",
    lugarPago: "Quito",
    interes: "12",
    firma: "",
  }),
  "ventola:catalogos": (i) => ({
    id: `t${i}`,
    titulo: `Catálogo ${i}`,
    emisor: {
      nombre: "Sol",
      ruc: "",
      direccion: "",
      telefono: "099",
      email: "a@b.ec",
    },
    items: Array.from({ length: 10 }, (_, k) => ({
      nombre: `Producto ${k}`,
      descripcion: "",
      precio: 2 + k,
    })),
    notas: "",
    fecha: "2026-01-15",
  }),
};

const listas = Object.fromEntries(
  Object.entries(porTipo).map(([clave, hacer]) => [
    clave,
    Array.from({ length: 100 }, (_, i) => hacer(i)),
  ]),
);
listas["ventola:movimientos"] = Array.from({ length: 1000 }, (_, i) => ({
  tipo: i % 3 === 0 ? "gasto" : "ingreso",
  fecha: `2026-03-${String(1 + (i % 28)).padStart(2, "0")}`,
  concepto: `Venta del día ${i}`,
  monto: 5 + (i % 400),
  id: `m${i}`,
}));

// The store as localStorage holds it: one JSON text per key.
const almacen = {
  "ventola:emisor": JSON.stringify({
    nombre: "Sol",
    ruc: "0999999999001",
    logo: "",
  }),
};
for (const [clave, registros] of Object.entries(listas))
  almacen[clave] = JSON.stringify(registros);
// What a plain backup of the same store would be, for the baselines.
const plano = {
  app: "ventola",
  data: Object.fromEntries(
    modulo.clavesRespaldo().map((k) => [k, JSON.parse(almacen[k])]),
  ),
};

const respaldo = modulo.exportarRespaldo(almacen);
const tamano = Object.values(almacen).reduce((n, t) => n + t.length, 0);
comprobar([
  [respaldo, JSON.stringify(plano, null, 2)],
  [modulo.importarRespaldo(respaldo, almacen, [])?.length, 14],
  [
    modulo.seccionesHistorial(almacen, undefined).map((s) => s.entradas.length),
    Array(12).fill(100),
  ],
]);
console.log(
  `store: ${(tamano / 1024).toFixed(0)} KiB in ${Object.keys(almacen).length} keys; backup ${(respaldo.length / 1024).toFixed(0)} KiB`,
);

const opciones = { iteraciones: 3, lotes: 15 };
medirJuntos(
  [
    ["exportarRespaldo", () => modulo.exportarRespaldo(almacen)],
    [
      "baseline: JSON.stringify of the parsed store",
      () => JSON.stringify(plano, null, 2),
    ],
  ],
  { ...opciones, meta: 20_000 },
);
informe("baseline: JSON.stringify of the parsed store");

medirJuntos(
  [
    ["importarRespaldo", () => modulo.importarRespaldo(respaldo, almacen, [])],
    ["baseline: JSON.parse of the backup", () => JSON.parse(respaldo)],
  ],
  { ...opciones, meta: 50_000 },
);
informe("baseline: JSON.parse of the backup");

const claves = Object.keys(porTipo);
medirJuntos(
  [
    ["seccionesHistorial", () => modulo.seccionesHistorial(almacen, undefined)],
    [
      "baseline: cargarLista of the twelve lists",
      () => claves.map((c) => modulo.cargarLista(almacen[c])),
    ],
    [
      "baseline: JSON.parse of the twelve lists",
      () => claves.map((c) => JSON.parse(almacen[c])),
    ],
  ],
  opciones,
);
informe("baseline: JSON.parse of the twelve lists");
