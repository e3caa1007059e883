#!/usr/bin/env bash
# Runs every command of two builds of velmora-tool on the same generated cohorts and compares
# what they write byte for byte: standard output, standard error, exit status and every file a
# command writes. For checking that a change made the program faster and nothing else.
#
# Usage: scripts/compare-tool-outputs.sh OLD_TOOL NEW_TOOL [WORK_FOLDER] [COUNTS...]
#   WORK_FOLDER  where the cohorts and outputs go (default: a new folder in $TMPDIR or /tmp);
#                keep it out of the checkout, a cohort of 65 000 students is 441 MB
#   COUNTS       cohort sizes (default: 1000 10000 65000)
# The cohorts are written by NEW_TOOL (sample --count N). Exit status 0 when every output is
# the same, 1 when any differs (each difference is listed).
#
# VELMORA_COMPARE_QUICK=1 leaves out the commands that write one file per student or a whole
# copy of the cohort per routine (print --all, xschule --all, credit, xml), for a quick look.

set -u

if [ $# -lt 2 ]; then
    sed -n '2,14p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
fi
old_tool=$(realpath "$1")
new_tool=$(realpath "$2")
work=${3:-$(mktemp -d "${TMPDIR:-/tmp}/velmora-compare.XXXXXX")}
shift $(($# < 3 ? $# : 3))
counts=("$@")
[ ${#counts[@]} -eq 0 ] && counts=(1000 10000 65000)
quick=${VELMORA_COMPARE_QUICK:-0}

mkdir -p "$work/old" "$work/new" || exit 2
differences=0
compared=0

# Runs one command with both tools, each in its own folder with the same file names, so that
# messages naming a file read the same. Arguments: a label, then the tool's arguments; the word
# OUT stands for the output file or folder, COHORT for the cohort file.
compare() {
    local label=$1
    shift
    local side
    for side in old new; do
        local tool=$old_tool
        [ "$side" = new ] && tool=$new_tool
        rm -rf "${work:?}/$side/out"
        mkdir -p "$work/$side/out"
        local arguments=()
        local argument
        for argument in "$@"; do
            argument=${argument//COHORT/$work/cohort.ORK}
            arguments+=("${argument//OUT/out/result}")
        done
        (cd "$work/$side" && "$tool" "${arguments[@]}" >stdout 2>stderr; echo $? >status)
    done
    compared=$((compared + 1))
    local part
    for part in stdout stderr status; do
        if ! cmp -s "$work/old/$part" "$work/new/$part"; then
            echo "VERSCHIEDEN: $label ($part)"
            differences=$((differences + 1))
        fi
    done
    if ! same_files "$work/old/out" "$work/new/out"; then
        echo "VERSCHIEDEN: $label (geschriebene Dateien)"
        differences=$((differences + 1))
    fi
}

# The same files with the same bytes. PDFs differ from run to run of the same build (creation
# time, the order of font subsets), so two PDFs count as the same when their text, laid out as on
# the page, is the same.
same_files() {
    local old_folder=$1 new_folder=$2
    [ "$(cd "$old_folder" && find . -type f | sort)" = "$(cd "$new_folder" && find . -type f | sort)" ] || return 1
    local file
    while IFS= read -r file; do
        cmp -s "$old_folder/$file" "$new_folder/$file" && continue
        [ "$(head -c 5 "$old_folder/$file")" = "%PDF-" ] || return 1
        cmp -s <(pdftotext -layout "$old_folder/$file" -) <(pdftotext -layout "$new_folder/$file" -) || return 1
    done < <(cd "$old_folder" && find . -type f)
    return 0
}

# The template import reads an XML copy: the one of the sample cohort.
"$new_tool" sample "$work/sample.ORK" && "$new_tool" xml "$work/sample.ORK" "$work/template.XML" >/dev/null || exit 2

for count in "${counts[@]}"; do
    echo "== $count Schüler"
    "$new_tool" sample --count "$count" "$work/cohort.ORK" || exit 2
    printf 'Jörg;Dorn\r\nEmil;Engel\r\n' | iconv -f UTF-8 -t WINDOWS-1252 >"$work/import.TXT"

    compare "info" info COHORT
    compare "convert" convert COHORT OUT
    compare "sample" sample OUT
    compare "template" template "$work/template.XML" OUT
    compare "import" import COHORT "$work/import.TXT" OUT
    for variant in final admission oral; do
        compare "blocks $variant" blocks --variant "$variant" COHORT
    done
    for pair in 1 2 3 best; do
        compare "fhr $pair" fhr --pair "$pair" --yes COHORT
    done
    for projection in --average --maximum; do
        compare "project $projection" project "$projection" COHORT
    done
    for mode in 1 2 3 4 5 6 7 8 9 10 11; do
        compare "test $mode" test --mode "$mode" --seed 7 --yes COHORT
    done
    for mode in 1 2 3 4 5 6 7 8 9 10 11 20 21 22 23 24 25 26 27; do
        compare "group $mode" group --mode "$mode" --yes COHORT
    done
    for kind in abitur course subject subject:written subject:sem4 subject:1 subject:4; do
        compare "stats $kind" stats --kind "$kind" COHORT
    done
    compare "planning" planning COHORT
    for form in leistungsstand pruefungsfaecher ueberpruefung anmeldung zulassung zulassung-muendlich \
        abiturergebnis vorschlag fehlerblatt info abiturzeugnis abiturzeugnis-a3 abgangszeugnis planung \
        fhr-intern fhr-bescheinigung; do
        compare "print $form" print --form "$form" --index 1 --yes COHORT OUT
    done
    compare "xschule" xschule --index 1 COHORT OUT
    if [ "$quick" != 1 ]; then
        compare "xml" xml COHORT OUT
        compare "xml --short" xml --short COHORT OUT
        for routine in auto compulsory blocki doubled exams exams-not-doubled choose-doubled \
            compulsory-exams optimal-blocki withdraw; do
            compare "credit $routine" credit --routine "$routine" --yes COHORT OUT
        done
        compare "print --all" print --form leistungsstand --all --yes COHORT OUT
        compare "xschule --all" xschule --all COHORT OUT
    fi
done
rm -rf "${work:?}/old/out" "${work:?}/new/out" "$work/cohort.ORK"

echo "$compared Befehle verglichen, $differences Unterschiede."
[ "$differences" -eq 0 ]
