#!/usr/bin/env bash
# run.sh BINARY_FOLDER: checks what libqivo.so exports, then runs it in a real JVM.
set -euo pipefail
here=$(dirname "$0")
binaries=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8 SDL_AUDIODRIVER=dummy

declared_natives() {
    for class in QivoJni QivoRenderer; do
        sed -nE "s/.* native \w+ (\w+)\(.*/Java_tolm_vux_qivo_${class}_\1/p" "$here/tolm/vux/qivo/$class.java"
    done
}
diff <({ echo JNI_OnLoad && declared_natives; } | sort) \
    <(nm -D --defined-only --format=just-symbols "$binaries/libqivo.so" | sort)

javac -encoding UTF-8 -d "$work/app" "$here"/*.java "$here"/tolm/vux/qivo/*.java
javac -d "$work/launcher" "$here"/launcher/*.java

# The JVM uses SIGSEGV itself. Its chaining library keeps its handler ahead of the crash handler, as Android does.
java=$(readlink -f "$(command -v java)")
preload=("$(dirname "$java")/../lib/libjsig.so")
# A sanitized library needs its runtime loaded first, and the JVM's own faults and leaks left alone.
if asan=$(ldd "$binaries/libqivo.so" | grep -o '/\S*libasan\S*'); then
    preload=("$asan" "${preload[@]}" "$(ldd "$binaries/libqivo.so" | grep -o '/\S*libstdc++\S*')")
    export ASAN_OPTIONS=detect_leaks=0:handle_segv=0:handle_sigbus=0:handle_sigfpe=0:detect_odr_violation=0
fi

# The application's classes come through a loader of their own, as on a phone.
LD_PRELOAD=${preload[*]} "$java" -Xcheck:jni -Xss8m -XX:-UsePerfData -XX:ErrorFile="$work/crash.log" \
    -Djava.library.path="$binaries" -cp "$work/launcher" \
    InOwnLoader "$work/app" BridgeTest "$binaries/.." "$work" 2>&1 | tee "$work/output"
! grep -qi warning "$work/output"
