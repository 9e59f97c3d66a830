# The Makefile only installs what Debian must provide and hands over to CMake;
# every build rule lives in CMakeLists.txt.

PACKAGES := build-essential cmake ninja-build pkg-config clang clang-format libclang-rt-14-dev \
	libsdl2-dev libsdl2-ttf-dev libfontconfig-dev libxmp-dev libpng-dev libx11-dev \
	libgtest-dev libgmock-dev libbenchmark-dev \
	libcurl4-openssl-dev libcpp-httplib-dev libsqlite3-dev \
	fonts-liberation2 fonts-comic-neue \
	librsvg2-bin xvfb xfonts-base xdotool x11-apps x11-utils imagemagick xdg-utils \
	dpkg-dev file desktop-file-utils appstream curl python3

BUILD      ?= build
TEST_BUILD ?= build-test
JOBS       ?= $(shell nproc)

.PHONY: play test build setup

play: build
	$(BUILD)/game/brontovar

# The tests also build the optimised tree, so what `make play` builds is known to compile.
test: build
	cmake -S . -B $(TEST_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRONTOVAR_SANITIZE=ON -DBRONTOVAR_WERROR=ON
	cmake --build $(TEST_BUILD)
	ctest --test-dir $(TEST_BUILD) --output-on-failure -j $(JOBS)

build: setup
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRONTOVAR_WERROR=ON
	cmake --build $(BUILD)

setup:
	@missing=$$(for p in $(PACKAGES); do \
		dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; \
	done); \
	if [ -n "$$missing" ]; then \
		sudo=$$([ "$$(id -u)" = 0 ] || echo sudo); \
		echo "Installing:" $$missing; \
		$$sudo apt-get update && $$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi
