import { defineConfig } from '@playwright/test';

const argumentos = [
	'--no-sandbox',
	'--disable-gpu',
	'--disable-quic',
	'--no-first-run',
	'--disable-background-networking',
	'--disable-component-update',
	'--disable-sync'
];

// Several checkouts may test on one machine at once: the port can be moved.
const puerto = Number(process.env.PUERTO_E2E ?? 4173);

export default defineConfig({
	testDir: 'tests/e2e',
	// Every test has its own browser context and the server keeps no state, so any
	// two tests may run side by side. Workers stay at Playwright's default, half the
	// cores: on two cores a second worker gained 5 % and made every test slower.
	fullyParallel: true,
	retries: 0,
	reporter: 'list',
	use: {
		baseURL: `http://127.0.0.1:${puerto}`,
		locale: 'es-EC',
		// The web deployment's offline worker would answer requests the tests stub; the
		// tests of the worker itself allow it.
		serviceWorkers: 'block'
	},
	// Debian's browsers; the machine never downloads one of its own.
	projects: [
		{
			// The headless shell, the build Playwright itself tests with: a third lighter
			// than the full browser.
			name: 'shell',
			grepInvert: /@visor-pdf/,
			use: {
				launchOptions: { executablePath: '/usr/bin/chromium-headless-shell', args: argumentos }
			}
		},
		{
			// The shell has no PDF viewer: a printed document would download there.
			name: 'chromium',
			grep: /@visor-pdf/,
			use: { launchOptions: { executablePath: '/usr/bin/chromium', args: argumentos } }
		}
	],
	webServer: {
		command: `node tests/e2e/servidor.js ${puerto}`,
		url: `http://127.0.0.1:${puerto}/`,
		reuseExistingServer: !process.env.CI
	}
});
