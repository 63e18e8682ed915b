# Defaults of the build constants. A running game takes its own record, so one binary serves every edition.
option(VERSION_IS_FREEMIUM "The freemium edition; off is the premium edition" ON)
option(VERSION_HAS_CHEATS "Offer the developer commands" OFF)
option(IS_DLC_LOADED "The downloadable content is present at start-up" ON)
option(USE_DLC_MANAGER "Content is fetched by the download manager" ON)
option(ONLINE_MODE "Post to the leaderboards and offer the social login" ON)
option(USE_QAZ_ANDROID_WRAPPER "Run inside the Android wrapper" OFF)
option(USE_ZOT_PHD "Show the more-games tile without a connection too" OFF)

set(QUARTERMILE_CONSTANT_DEFAULTS "DEFAULT_GAME_VERSION=\"${PROJECT_VERSION}\"")
foreach(constant VERSION_IS_FREEMIUM VERSION_HAS_CHEATS IS_DLC_LOADED USE_DLC_MANAGER ONLINE_MODE
        USE_QAZ_ANDROID_WRAPPER USE_ZOT_PHD)
    if(${constant})
        list(APPEND QUARTERMILE_CONSTANT_DEFAULTS DEFAULT_${constant}=true)
    else()
        list(APPEND QUARTERMILE_CONSTANT_DEFAULTS DEFAULT_${constant}=false)
    endif()
endforeach()
