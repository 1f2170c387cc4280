#!/usr/bin/env bash
# Checks that every C++ file keeps the project's format, then runs clang-tidy over every source file.
#   scripts/lint.sh [--format-only] [-j JOBS] [-p BUILD_DIR]
# clang-tidy reads the compile commands of BUILD_DIR (./build by default, as ./test.sh configures it); JOBS defaults
# to the number of processors. To reformat the tree instead of checking it: clang-format -i $(git ls-files '*.cpp' '*.h')
set -euo pipefail
cd "$(dirname "$0")/.."

format_only=0
jobs=$(nproc)
build_dir=build
while (($#)); do
  case $1 in
    --format-only) format_only=1 ;;
    -j) jobs=$2; shift ;;
    -p) build_dir=$2; shift ;;
    *) echo "usage: $0 [--format-only] [-j JOBS] [-p BUILD_DIR]" >&2; exit 2 ;;
  esac
  shift
done

clang_format=${CLANG_FORMAT:-clang-format}
clang_tidy=${CLANG_TIDY:-clang-tidy}

# The tracked files that match the patterns when there is a repository, else those in the source folders.
list() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -- "$@"
  else
    local pattern names=()
    for pattern in "$@"; do names+=(-o -path "./$pattern"); done
    find ./src ./tools ./tests ./bench ./cmake -type f \( "${names[@]:1}" \) 2>/dev/null | sed 's|^\./||' | sort
  fi
}

mapfile -t sources < <(list '*.cpp' '*.h')
if ! printf '%s\0' "${sources[@]}" | xargs -0 -n 25 -P "$jobs" "$clang_format" --dry-run --Werror; then
  echo "Some files are not formatted; clang-format -i fixes them." >&2
  exit 1
fi
echo "${#sources[@]} files formatted"
((format_only)) && exit 0

if [[ ! -f $build_dir/compile_commands.json ]]; then
  echo "$build_dir/compile_commands.json is missing; configure first (cmake --preset default)." >&2
  exit 1
fi
mapfile -t units < <(list 'src/*.cpp' 'tools/*.cpp' 'tests/*.cpp' 'bench/*.cpp')
# Each file's findings are printed whole once it is done, so that parallel runs do not interleave.
export clang_tidy build_dir
if ! printf '%s\0' "${units[@]}" | xargs -0 -P "$jobs" -I{} bash -c \
  'out=$("$clang_tidy" -p "$build_dir" --quiet "$1" 2>&1) || { printf "%s\n" "$out"; exit 1; }' _ {}; then
  echo "clang-tidy found faults." >&2
  exit 1
fi
echo "${#units[@]} files clean of clang-tidy's checks"
