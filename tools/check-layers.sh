#!/usr/bin/env bash
# Checks the include rules between the folders of src/ and fails naming every include that
# breaks them:
# - the engine includes only the engine; the host includes only the engine;
# - the game's subsystems come in this order, and each may include the ones before it:
#     data services platform battle enemies battle_ui lobby economy
#   an earlier one includes a later one only from its door for it, src/<earlier>/<later>_calls.cpp;
# - scenes (the composition) may include the engine and every subsystem; only app includes
#   scenes, and only app includes app or the host.
set -euo pipefail
cd "$(dirname "$0")/.."
src=${1:-src}

order=(data services platform battle enemies battle_ui lobby economy)
declare -A rank
for i in "${!order[@]}"; do rank[${order[$i]}]=$((i + 1)); done

allowed() {  # file from to
    local file=$1 from=$2 to=$3
    [ "$from" = "$to" ] && return 0
    case $from in
        engine) return 1 ;;
        host) [ "$to" = engine ] ;;
        app) return 0 ;;
        scenes) [ "$to" = engine ] || [ -n "${rank[$to]:-}" ] ;;
        *)
            [ "$to" = engine ] && return 0
            [ -z "${rank[$to]:-}" ] && return 1
            [ "${rank[$to]}" -lt "${rank[$from]}" ] && return 0
            [ "$(basename "$file")" = "${to}_calls.cpp" ]
            ;;
    esac
}

bad=0
known=" engine host app scenes ${order[*]} "
while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    line=${rest%%:*}
    [[ $rest =~ \#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]] && target=${BASH_REMATCH[1]}
    to=${target%%/*}
    from=${file#"$src"/}
    from=${from%%/*}
    if [[ $known != *" $from "* ]]; then
        echo "$file: folder $from is not in the layering rules"
        bad=1
        continue
    fi
    [[ $known != *" $to "* ]] && continue  # a file of the same folder, or not ours
    if ! allowed "$file" "$from" "$to"; then
        echo "$file:$line: $from may not include $target"
        bad=1
    fi
done < <(grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+/' "$src")

if [ "$bad" -ne 0 ]; then
    echo "layering check failed: see the rules at the top of $0"
    exit 1
fi
echo "layering check passed"
