# Builds the three layers in order: core (native and wasm) -> frontend -> host.
# `make run` and `make test` are what the README documents; both expect
# scripts/setup.sh to have installed the machine's packages first.

SHELL := /bin/bash
.SHELLFLAGS := -eu -o pipefail -c
JOBS ?= 2
BUILD := $(CURDIR)/build
GENERADO := frontend/src/lib/core/generated
# Debian's emscripten finds acorn only through NODE_PATH.
export NODE_PATH := /usr/share/nodejs

.PHONY: all setup core wasm frontend host fuzz build run install deb test test-core test-fuzz test-frontend test-host bench format clean

all: build

setup:
	bash scripts/setup.sh

core:
	cmake -S core -B $(BUILD)/core -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD)/core -j$(JOBS)

wasm:
	emcmake cmake -S core -B $(BUILD)/wasm -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD)/wasm -j$(JOBS)
	mkdir -p $(GENERADO)
	cp $(BUILD)/wasm/ventola.mjs $(BUILD)/wasm/ventola.wasm $(GENERADO)/
	cd core/wasm && cp --parents $$(find . -name '*.d.mts') $(CURDIR)/$(GENERADO)/
	node core/scripts/listas.mjs $(BUILD)/wasm > $(GENERADO)/listas.json.tmp
	mv $(GENERADO)/listas.json.tmp $(GENERADO)/listas.json

frontend: wasm
	cd frontend && npm run build

# libFuzzer targets need clang; the test command runs each one briefly.
fuzz:
	CXX=clang++ cmake -S core -B $(BUILD)/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DVENTOLA_FUZZ=ON -DVENTOLA_TESTS=OFF -DVENTOLA_BENCH=OFF
	cmake --build $(BUILD)/fuzz -j$(JOBS)

host: frontend
	cmake -S host -B $(BUILD)/host -DCMAKE_BUILD_TYPE=Release -DVENTOLA_FRONTEND_BUILD=$(CURDIR)/frontend/build
	cmake --build $(BUILD)/host -j$(JOBS)

build: core host

run: host
	$(BUILD)/host/ventola

# `make install PREFIX=/usr DESTDIR=/tmp/raiz` stages a packager's tree.
PREFIX ?= /usr/local
install: host
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD)/host --prefix "$(PREFIX)"

# build/paquete/ventola_<version>_<arch>.deb, its dependencies computed by dpkg-shlibdeps.
deb: host
	cpack --config $(BUILD)/host/CPackConfig.cmake -B $(BUILD)/paquete

FUENTES_CPP = $$(git ls-files 'core/*.cpp' 'core/*.hpp' 'host/*.cpp' 'host/*.hpp' 'host/*.c')

test-core: core
	clang-format --dry-run --Werror $(FUENTES_CPP)
	ctest --test-dir $(BUILD)/core --output-on-failure -j$(JOBS)

test-fuzz: fuzz
	ctest --test-dir $(BUILD)/fuzz --output-on-failure -j$(JOBS)

test-frontend: frontend
	cd frontend && npm run check && npm run lint && npm test && npm run test:e2e

test-host: host
	ctest --test-dir $(BUILD)/host --output-on-failure -j$(JOBS)

test: test-core test-fuzz test-frontend test-host

# Benchmarks build in folders of their own: the test command never builds them.
bench: frontend
	cmake -S core -B $(BUILD)/bench-core -DCMAKE_BUILD_TYPE=Release -DVENTOLA_BENCH=ON -DVENTOLA_TESTS=OFF
	cmake --build $(BUILD)/bench-core -j$(JOBS)
	emcmake cmake -S core -B $(BUILD)/bench-wasm -DCMAKE_BUILD_TYPE=Release -DVENTOLA_BENCH=ON
	cmake --build $(BUILD)/bench-wasm -j$(JOBS) --target ventola_bench_wasm
	cmake -S host -B $(BUILD)/bench-host -DCMAKE_BUILD_TYPE=Release -DVENTOLA_BENCH=ON \
	  -DVENTOLA_FRONTEND_BUILD=$(CURDIR)/frontend/build
	cmake --build $(BUILD)/bench-host -j$(JOBS)
	$(BUILD)/bench-core/core_bench
	bash host/bench/arranque.sh $(BUILD)/bench-host

format:
	clang-format -i $(FUENTES_CPP)
	cd frontend && npm run format

clean:
	rm -rf $(BUILD) frontend/build frontend/.svelte-kit $(GENERADO)
