# bash completion for tavrix-decode: options, pages, and each band's items;
# the pages and items asked from the program itself (--list) so that they
# always agree with it.

_tavrix_decode() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    local options="--details --json --svg --find --list --batch --code --photo --hint --help --version"
    local mode=decode page= band=0 i word

    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        case $word in
        --find | --list | --batch | --code | --photo) mode=${word#--} ;;
        --*) ;;
        *)
            if [[ -z $page ]]; then
                page=$word
            else
                band=$((band + 1))
            fi
            ;;
        esac
    done

    if [[ $cur == -* && -z $page ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
        return
    fi
    # A photo: an image file.
    if [[ $mode == photo ]]; then
        [[ ${COMP_WORDS[COMP_CWORD - 1]} == --hint ]] && return
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
        return
    fi
    # A printed code: the kind, R C or L, then the code as printed.
    if [[ $mode == code ]]; then
        [[ -z $page ]] && mapfile -t COMPREPLY < <(compgen -W "R C L" -- "${cur^^}")
        return
    fi
    if [[ -z $page ]]; then
        [[ $mode == batch ]] && return
        # The pages are the lines of --list that are not indented.
        local pages
        pages=$("${COMP_WORDS[0]}" --list 2>/dev/null | sed -n '/^[^ ]/p')
        mapfile -t COMPREPLY < <(compgen -W "$pages" -- "${cur^^}")
        return
    fi
    # A find's value and tolerance, and anything after --list PAGE, are free.
    [[ $mode == decode ]] || return

    local items
    items=$("${COMP_WORDS[0]}" --list "$page" 2>/dev/null |
        sed -n "s/^  band $((band + 1)) ([^)]*): //p" | sed 's/, /\n/g')
    [[ -n $items ]] || return
    local IFS=$'\n'
    mapfile -t COMPREPLY < <(compgen -W "$items" -- "$cur")
    # "no band" is one item: keep it one word on the command line.
    COMPREPLY=("${COMPREPLY[@]// /\\ }")
}
complete -F _tavrix_decode tavrix-decode
