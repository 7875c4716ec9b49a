# A thin front to the CMake presets. Every target first installs what it needs and is missing.
.PHONY: program run test bench lint assets clean
.NOTPARALLEL:

PORTABLE = build/portable/build.ninja
WINDOWS = build/windows/build.ninja

program: needs-build $(WINDOWS)
	@cmake --build --preset windows --target zorbinka

run: needs-wine program
	@tools/wine.sh play build/windows/zorbinka.exe

test: needs-build-wine-test $(PORTABLE) $(WINDOWS)
	@cmake --build --preset portable
	@cmake --build --preset windows
	@tools/wine.sh test
	@ctest --preset portable
	@ctest --preset windows

bench: needs-build-wine-test $(WINDOWS)
	@cmake --build --preset windows --target bench

lint: needs-build-test-lint $(PORTABLE) $(WINDOWS)
	@tools/lint.sh

assets: needs-assets
	@tools/render-assets.py

clean:
	rm -rf build

needs-%:
	@tools/setup.sh $(subst -, ,$*)

build/%/build.ninja: CMakePresets.json
	@cmake --preset $* --fresh
