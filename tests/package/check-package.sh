#!/bin/sh
# Builds the Debian package from a built tree, unpacks it into a temporary
# root and checks it as a user's system would see it: the layout, the LV2
# bundle through an LV2 host, the VST3 bundle through the host test, and the
# render tool running from there.
#
#   check-package.sh BUILD_DIR HOST_TESTS LV2_URI VERSION
set -eu

build_dir=$1
host_tests=$2
lv2_uri=$3
version=$4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail () { echo "package check: $*" >&2; exit 1; }

cpack --config "$build_dir/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb="$work/out/wendral-kx12-ii_${version}_amd64.deb"
[ -f "$deb" ] || fail "no $deb"

root="$work/root"
dpkg-deb -x "$deb" "$root"

for path in \
    "usr/lib/vst3/Wendral KX12 II.vst3/Contents/x86_64-linux/Wendral KX12 II.so" \
    "usr/lib/lv2/Wendral KX12 II.lv2/manifest.ttl" \
    "usr/bin/wendral-kx12-ii" \
    "usr/bin/wendral-render" \
    "usr/share/applications/wendral-kx12-ii.desktop" \
    "usr/share/icons/hicolor/scalable/apps/wendral-kx12-ii.svg" \
    "usr/share/doc/wendral-kx12-ii/README.md" \
    "usr/share/doc/wendral-kx12-ii/copyright"
do
    [ -e "$root/$path" ] || fail "missing /$path"
done
[ -x "$root/usr/bin/wendral-kx12-ii" ] && [ -x "$root/usr/bin/wendral-render" ] || fail "programs are not executable"

# Nothing outside /usr, and nothing of the per-user install.
outside=$(cd "$root" && find . -mindepth 1 -maxdepth 1 ! -name usr)
[ -z "$outside" ] || fail "files outside /usr: $outside"

# Dependencies: libraries only, as dpkg-shlibdeps found them.
depends=$(dpkg-deb -f "$deb" Depends)
echo "$depends" | grep -q "libc6" || fail "Depends lacks libc6: $depends"
for dependency in $(echo "$depends" | tr ',' '\n' | sed 's/(.*)//; s/ //g'); do
    case "$dependency" in
        lib*|zlib1g) ;;
        *) fail "unexpected dependency $dependency" ;;
    esac
done

grep -qx "Exec=wendral-kx12-ii" "$root/usr/share/applications/wendral-kx12-ii.desktop" || fail "desktop entry does not start the program"

"$root/usr/bin/wendral-render" --help | grep -q "usage: wendral-render" || fail "wendral-render --help did not run"

if command -v lv2ls >/dev/null; then
    LV2_PATH="$root/usr/lib/lv2" lv2ls | grep -qxF "$lv2_uri" || fail "lv2ls does not list $lv2_uri"
fi

WENDRAL_VST3_BUNDLE="$root/usr/lib/vst3/Wendral KX12 II.vst3" "$host_tests" --gtest_filter='HostedPlugin.*' >"$work/host.log" 2>&1 \
    || { cat "$work/host.log" >&2; fail "the host test failed on the packaged VST3"; }

echo "package check: $(basename "$deb") passed"
