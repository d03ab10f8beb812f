#!/bin/sh
# The library as others get it.  Usage:
#   check_package.sh MODE BUILD_DIR SOURCE_DIR WORK_DIR CXX CXXFLAGS LAB_PAGE
# LAB_PAGE is the lab page that the build made, or empty when it made none.
# MODE install:    cmake --install into a fresh prefix, then a separate project
#                  finds it with find_package, and a program built with the
#                  flags of pkg-config; both must sort with Rapido; the
#                  README's counting example, which must be
#                  counting_example.cpp word for word, builds with the flags
#                  of ordvect-counting.pc and counts; the installed
#                  ordvect-lab finds the installed lab page.
# MODE subproject: the same project with the sources added by add_subdirectory,
#                  GoogleTest made unfindable: no tests, no programs built.
# MODE deb:        cpack's Debian package holds the expected files, its
#                  copyright file names the licence of LICENSE, and its
#                  programs are hardened and stripped as Debian's are.
# MODE lintian:    Debian's lintian finds no error and no warning in that
#                  package, nor a missing hardening or an unneeded section.
# Exits 77 (skipped) when a tool that the mode needs is missing.
set -eu
mode=$1 build=$2 source=$3 work=$4 cxx=$5 cxxflags=$6 lab_page=${7:-}
consumer=$source/tests/package/consumer
# Fortified calls need the optimiser, so a Debug build has none.
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
expected='-32768 -3 0 1 4 5 8 32767'
rm -rf "$work"
mkdir -p "$work"

configure_consumer() {
  cmake -S "$consumer" -B "$1" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS="$cxxflags" "$@" \
    > "$work/configure.log" 2>&1 || { cat "$work/configure.log"; exit 1; }
}

# `ordvect-lab pagina` under an installed tree: the page's path when the build
# made one, else the message that it is not installed.
finds_page() {
  root=$1
  if [ -n "$lab_page" ]; then
    [ -f "$root/share/ordvect/ordvect-lab.html" ] || { echo "no lab page under $root/share"; exit 1; }
    cmp -s "$lab_page" "$root/share/ordvect/ordvect-lab.html" ||
      { echo "the installed lab page is not the one built"; exit 1; }
    said=$("$root/bin/ordvect-lab" pagina)
    [ "$said" = "$(realpath "$root/share/ordvect/ordvect-lab.html")" ] ||
      { echo "ordvect-lab pagina said '$said'"; exit 1; }
  else
    ! "$root/bin/ordvect-lab" pagina 2> "$work/pagina.err" ||
      { echo "ordvect-lab pagina found a page that was never built"; exit 1; }
    grep -q "no está instalada" "$work/pagina.err" || { cat "$work/pagina.err"; exit 1; }
  fi
}

# The Debian package of the build, in the work folder.
make_deb() {
  (cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB > cpack.log 2>&1) ||
    { cat "$work/cpack.log"; exit 1; }
  package=$(find "$work" -maxdepth 1 -name 'ordvect_*.deb')
  [ -n "$package" ] || { echo "cpack made no .deb"; exit 1; }
}

# The block of code that follows the line <!-- PATH --> in the README.
readme_block() {
  awk -v marker="<!-- $1 -->" '
    $0 == marker { found = 1; next }
    found && /^```/ { if (inside) exit; inside = 1; next }
    inside { print }' "$source/README.md"
}

sorts() {
  got=$("$1")
  [ "$got" = "$expected" ] || { echo "$1 printed '$got', not '$expected'"; exit 1; }
}

case $mode in
install)
  command -v pkg-config > /dev/null || { echo "no pkg-config (Debian package pkgconf)"; exit 77; }
  cmake --install "$build" --prefix "$work/prefix" > /dev/null
  configure_consumer "$work/consumer" -DCMAKE_PREFIX_PATH="$work/prefix"
  cmake --build "$work/consumer" > /dev/null
  sorts "$work/consumer/consumer"
  pc_dir=$(dirname "$(find "$work/prefix" -name ordvect.pc)")
  flags=$(PKG_CONFIG_PATH=$pc_dir pkg-config --cflags --libs ordvect)
  # shellcheck disable=SC2086 # the flags are words
  "$cxx" -std=c++17 $cxxflags "$consumer/main.cpp" $flags -o "$work/with-pkg-config"
  sorts "$work/with-pkg-config"
  readme_block tests/package/counting_example.cpp > "$work/counting_example.cpp"
  cmp -s "$work/counting_example.cpp" "$source/tests/package/counting_example.cpp" || {
    diff "$work/counting_example.cpp" "$source/tests/package/counting_example.cpp"
    echo "the README's counting example is not tests/package/counting_example.cpp"
    exit 1
  }
  flags=$(PKG_CONFIG_PATH=$pc_dir pkg-config --cflags --libs ordvect-counting)
  # shellcheck disable=SC2086 # the flags are words
  "$cxx" -std=c++17 $cxxflags "$work/counting_example.cpp" $flags -o "$work/counting-example"
  counted=$("$work/counting-example")
  [ "$counted" = "10 18" ] || { echo "the counting example printed '$counted', not '10 18'"; exit 1; }
  finds_page "$work/prefix"
  ;;
subproject)
  configure_consumer "$work/consumer" -DORDVECT_SOURCE_DIR="$source" \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
  cmake --build "$work/consumer" > /dev/null
  sorts "$work/consumer/consumer"
  for folder in tests app lab fuzz; do
    [ ! -e "$work/consumer/ordvect/$folder" ] || { echo "a subproject built $folder/"; exit 1; }
  done
  ;;
deb)
  command -v dpkg-deb > /dev/null || { echo "no dpkg-deb"; exit 77; }
  make_deb
  dpkg-deb -x "$package" "$work/root"
  expected_files="usr/bin/ordvect-demo usr/bin/ordvect-lab usr/include/ordvect/ordvect.h
    usr/include/ordvect/counting.h usr/share/man/man1/ordvect-demo.1.gz
    usr/share/man/man1/ordvect-lab.1.gz usr/share/doc/ordvect/copyright
    usr/share/doc/ordvect/changelog.gz usr/share/doc/ordvect/guia.md
    usr/share/doc/ordvect/guide.md"
  for file in $expected_files; do
    [ -e "$work/root/$file" ] || { echo "the package lacks $file"; exit 1; }
  done
  # The manual pages in Spanish, and in English where man looks under an
  # English locale.
  for page in man1/ordvect-demo.1:app/ordvect-demo.1 man1/ordvect-lab.1:lab/ordvect-lab.1 \
    en/man1/ordvect-demo.1:docs/en/ordvect-demo.1 en/man1/ordvect-lab.1:docs/en/ordvect-lab.1; do
    gzip -dc "$work/root/usr/share/man/${page%%:*}.gz" | cmp -s - "$source/${page#*:}" ||
      { echo "the packaged manual page ${page%%:*} is not ${page#*:}"; exit 1; }
  done
  cmp -s "$work/root/usr/share/doc/ordvect/guide.md" "$source/docs/en/guide.md" ||
    { echo "the packaged guide.md is not docs/en/guide.md"; exit 1; }
  [ -z "$(dpkg-deb -f "$package" Homepage)" ] || { echo "the package names a Homepage"; exit 1; }
  for name in libordvect.a libordvect-counting.a libordvect-checking.a ordvectConfig.cmake \
    ordvectConfigVersion.cmake ordvectTargets.cmake ordvect.pc; do
    [ -n "$(find "$work/root/usr/lib" -name "$name")" ] || { echo "the package lacks $name"; exit 1; }
  done
  dpkg-deb -f "$package" Depends | grep -q libc6 || { echo "the package depends on no libc6"; exit 1; }
  suggests=$(dpkg-deb -f "$package" Suggests)
  for package_name in gnuplot-nox texlive-lang-spanish; do
    echo "$suggests" | grep -qw -- "$package_name" ||
      { echo "the package does not suggest $package_name: '$suggests'"; exit 1; }
  done
  copyright=$work/root/usr/share/doc/ordvect/copyright
  head -n 1 "$copyright" |
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    { echo "the copyright file is not machine-readable"; exit 1; }
  grep -qx 'License: Expat' "$copyright" || { echo "the copyright file names no Expat (MIT) licence"; exit 1; }
  # The licence's text there, its paragraphs indented and parted by " .", is
  # that of LICENSE from its first paragraph of terms on.
  awk '/^License: Expat$/ { n++ } n == 2 && /^ / { sub(/^ /, ""); print ($0 == "." ? "" : $0) }' \
    "$copyright" | tr -s ' \n' '  ' > "$work/copyright-terms"
  sed -n '/^Permission/,$p' "$source/LICENSE" | tr -s ' \n' '  ' > "$work/license-terms"
  cmp -s "$work/copyright-terms" "$work/license-terms" ||
    { echo "the copyright file's licence is not the text of LICENSE"; exit 1; }
  if command -v readelf > /dev/null; then
    for program in ordvect-demo ordvect-lab; do
      binary=$work/root/usr/bin/$program
      readelf -d "$binary" | grep -q BIND_NOW || { echo "$program is not bound at start"; exit 1; }
      readelf -lW "$binary" | grep -q GNU_RELRO || { echo "$program has no read-only relocations"; exit 1; }
      ! readelf -SW "$binary" | grep -qE ' \.(comment|note) ' ||
        { echo "$program keeps its .comment or .note section"; exit 1; }
    done
    [ "$build_type" = Debug ] ||
      readelf --dyn-syms -W "$work/root/usr/bin/ordvect-lab" | grep -qE '__[a-z]+_chk@' ||
      { echo "ordvect-lab calls no fortified function"; exit 1; }
    for name in libordvect.a libordvect-counting.a libordvect-checking.a; do
      ! readelf -SW "$(find "$work/root/usr/lib" -name "$name")" |
        grep -qE ' \.(comment|note|debug_[a-z]+) ' ||
        { echo "$name keeps its .comment, .note or debugging sections"; exit 1; }
    done
  fi
  "$work/root/usr/bin/ordvect-demo" | cmp -s - "$source/tests/data/demo-expected.txt" ||
    { echo "the packaged demo writes other bytes"; exit 1; }
  finds_page "$work/root/usr"
  ;;
lintian)
  command -v lintian > /dev/null || { echo "no lintian (Debian package lintian): not checked"; exit 77; }
  make_deb
  # Errors and warnings fail, and so do the notes of a missing hardening or an
  # unneeded section; the other notes are shown.
  status=0
  lintian --fail-on error,warning --display-info --tag-display-limit 0 "$package" \
    > "$work/lintian.log" 2>&1 || status=$?
  grep -v 'root privileges' "$work/lintian.log" || true
  [ "$status" = 0 ] || { echo "lintian found errors or warnings in the package"; exit 1; }
  unexpected='hardening-|unneeded-section|unstripped'
  [ "$build_type" != Debug ] || unexpected='hardening-no-(bindnow|relro|pie)|unneeded-section|unstripped'
  ! grep -qE "$unexpected" "$work/lintian.log" ||
    { echo "lintian finds the package's binaries built or stripped otherwise than Debian's"; exit 1; }
  ;;
*)
  echo "unknown mode $mode"
  exit 2
  ;;
esac
