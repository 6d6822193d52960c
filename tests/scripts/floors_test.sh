#!/bin/bash
# Plants one include at a time in a small tree and checks that scripts/floors.sh tells an upward one from the rest.
set -euo pipefail
check=$(dirname "$(realpath "$0")")/../../scripts/floors.sh
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

# file, what it includes, and whether the check should pass
cases=(
    'Classes/town/city.cpp       "payments/OpenGold.h"      pass'
    'Classes/app/GameControl.cpp "core/storage/SaveFiles.h" pass'
    'Classes/app/menu.cpp        "town/city.h"              pass'
    'Classes/payments/Gold.cpp   "payments/Cards.h"         pass'
    'Classes/core/Time.cpp       "engine/app/Engine.h"      pass'
    'engine/app/Engine.cpp       "engine/scene/Node.h"      pass'
    'Classes/core/state/Pet.h    "town/MapClass.h"          fail'
    'Classes/core/Sound.cpp      "app/GameControl.h"        fail'
    'Classes/core/Sound.cpp      <app/GameControl.h>        fail'
    'Classes/core/state/Pet.h    "app/menu.h"               fail'
    'Classes/town/Grid.cpp       "app/GameControl.h"        fail'
    'Classes/payments/Gold.cpp   "inventory/BagView.h"      fail'
    'Classes/adventure/Boss.h    "town/city.h"              fail'
    'Classes/Constants/md5.cpp   "production/Orders.h"      fail'
    'engine/scene/Sprite.cpp     "engine/app/Engine.h"      fail'
    'engine/base/Log.cpp         "core/Text.h"              fail'
    'Classes/town/city.cpp       "MapClass.h"               fail'
    'Classes/town/city.cpp       <SDL.h>                    fail'
    'Classes/core/Net.cpp        <curl/curl.h>              fail'
    'engine/app/Window.cpp       <SDL.h>                    pass'
    'engine/base/Http.cpp        <curl/curl.h>              pass'
    'Classes/core/Time.cpp       <vector>                   pass'
    'Classes/town/city.cpp       <fmt/format.h>             pass'
    'Classes/core/Config.cpp     <pugixml.hpp>              pass'
    'Classes/app/menu.cpp        <town/city.h>              pass'
    'engine/app/Engine.cpp       <engine/scene/Node.h>      pass'
    'Classes/core/Sound.cpp      <town/city.h>              fail'
    'Classes/town/Grid.cpp       <app/GameControl.h>        fail'
    'Classes/payments/Gold.cpp   <inventory/BagView.h>      fail'
    'engine/base/Log.cpp         <core/Text.h>              fail'
    'engine/scene/Sprite.cpp     <engine/app/Engine.h>      fail'
    'Classes/app/menu.cpp        <Classes/town/city.h>      fail'
    'Classes/core/Text.hpp       "core/Time.h"              pass'
    'Classes/core/Text.hpp       "town/city.h"              fail'
    'Classes/core/Text.inl       "town/city.h"              fail'
    'Classes/town/Grid.inl       <app/GameControl.h>        fail'
)

faults=0
for case in "${cases[@]}"; do
    read -r file include expected <<<"$case"
    rm -rf "${tree:?}"/*
    mkdir -p "$tree/Classes" "$tree/engine" "$tree/$(dirname "$file")"
    printf '#pragma once\n\n#include %s\n' "$include" >"$tree/$file"
    if "$check" "$tree" 2>/dev/null; then outcome=pass; else outcome=fail; fi
    if [[ $outcome != "$expected" ]]; then
        echo "$file including $include: the check should $expected, and did not" >&2
        faults=$((faults + 1))
    fi
done
((faults == 0))
