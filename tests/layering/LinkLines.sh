#!/usr/bin/env bash
# The link lines between the product's libraries: every name a library needs
# is defined in the library itself, in a library its link line reaches, or
# outside the product (the C and C++ runtimes, the system's libraries). A
# name that only another product library defines (a higher layer, or a kit
# part the library does not link) fails the test, naming the library, the
# name and the library that defines it, unless EXCEPTIONS lists it with its
# reason; an entry of EXCEPTIONS no longer needed fails as well.
#
# Some names are needed only by some builds: the undefined-behaviour checks
# look up the type of every object a pointer reaches, so their builds need a
# class's typeinfo where a plain build needs only its table of methods. An
# entry says which builds need it ("every", or "ubsan" for those with the
# undefined-behaviour checks); in the other builds it is neither needed nor
# reported unused.
#
# Usage: LinkLines.sh TABLE EXCEPTIONS BUILD, where BUILD is "ubsan" or
# "plain", each line of TABLE is
#   library <TAB> archive <TAB> the product libraries its link line reaches
# (written by tests/layering/CMakeLists.txt) and each line of EXCEPTIONS
# (cmake/LinkExceptions.tsv) is
#   library <TAB> name, demangled <TAB> defining library <TAB> builds <TAB> reason
set -euo pipefail

usage="usage: LinkLines.sh TABLE EXCEPTIONS ubsan|plain"
table=$(realpath "${1:?$usage}")
exceptions=$(realpath "${2:?$usage}")
build=${3:?$usage}
if [[ $build != ubsan && $build != plain ]]; then
    echo "link lines: unknown build \"$build\"; $usage"
    exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The global names of each archive, defined and needed.
libraries=()
pids=()
while IFS=$'\t' read -r lib file reached; do
    [[ -n $lib ]] || continue
    if [[ ! -f $file ]]; then
        echo "link lines: $lib: no archive at $file (build the tree first)"
        exit 1
    fi
    libraries+=("$lib")
    nm -gpP "$file" >"$work/$lib.names" &
    pids+=($!)
done <"$table"
for i in "${!pids[@]}"; do
    if ! wait "${pids[$i]}" || [[ ! -s $work/${libraries[$i]}.names ]]; then
        echo "link lines: nm read no names from ${libraries[$i]}'s archive"
        exit 1
    fi
done

# A needed name is fine when the library itself, a library its link line
# reaches, or nothing in the product defines it.
cd "$work"
awk -F'\t' '
    FNR == NR {
        if ($1 == "") next
        n = split($3, reached, " ")
        for (i = 1; i <= n; ++i) allowed[$1 SUBSEP reached[i]] = 1
        allowed[$1 SUBSEP $1] = 1
        next
    }
    {
        lib = FILENAME
        sub(/\.names$/, "", lib)
        split($0, field, " ")
        type = field[2]
        # Weak undefined names (w, v) may stay undefined.
        if (length(type) != 1 || type == "w" || type == "v") next
        if (type == "U") needed[lib SUBSEP field[1]] = 1
        else if (!index(definers[field[1]] " ", " " lib " ")) definers[field[1]] = definers[field[1]] " " lib
    }
    END {
        for (key in needed) {
            split(key, part, SUBSEP)
            if (!(part[2] in definers)) continue
            n = split(definers[part[2]], by, " ")
            ok = 0
            for (i = 1; i <= n; ++i) if ((part[1] SUBSEP by[i]) in allowed) ok = 1
            if (!ok) print part[1] "\t" part[2] "\t" substr(definers[part[2]], 2)
        }
    }' "$table" *.names | LC_ALL=C sort -u >wrong

declare -A excepted
while IFS=$'\t' read -r lib name definer builds reason; do
    [[ -z $lib || $lib == \#* ]] && continue
    case $builds in
    every) ;;
    ubsan) [[ $build == ubsan ]] || continue ;;
    *)
        echo "link lines: $exceptions: $lib needs $name: builds is \"$builds\", not \"every\" or \"ubsan\""
        exit 1
        ;;
    esac
    [[ -n $reason ]] || {
        echo "link lines: $exceptions: $lib needs $name: the entry gives no reason"
        exit 1
    }
    excepted["$lib"$'\t'"$name"$'\t'"$definer"]=unused
done <"$exceptions"

failures=0
while IFS=$'\t' read -r lib name definer; do
    readable=$(c++filt "$name")
    key="$lib"$'\t'"$readable"$'\t'"$definer"
    if [[ -n ${excepted[$key]:-} ]]; then
        excepted[$key]=used
        continue
    fi
    echo "link lines: $lib needs $readable, defined only in $definer, which its link line does not reach"
    failures=$((failures + 1))
done <wrong
for key in "${!excepted[@]}"; do
    if [[ ${excepted[$key]} == unused ]]; then
        IFS=$'\t' read -r lib name definer <<<"$key"
        echo "link lines: $exceptions: $lib no longer needs $name of $definer; remove the entry"
        failures=$((failures + 1))
    fi
done

if ((failures > 0)); then
    echo "link lines: $failures fault(s). Move the code to the layer that defines the name, reach it at run" \
        "time (see docs/architecture.md), or, where it has to be, list it with its reason in $exceptions"
    exit 1
fi
echo "link lines: ${#libraries[@]} libraries, each needs only what its own link line reaches"
