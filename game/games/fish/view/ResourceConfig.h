// The names of the table's pictures and sounds, and how many frames each animation has. Index a table only with a kind,
// map or level that was checked.
#pragma once

#include "game/games/fish/paths/FishTrace.h"

namespace fish::ResourceConfig {

// By fish kind

struct Sheet {
    // The list of frames: their names and where each lies in the picture.
    const char* plist;
    // The image that the list cuts up. In each row the two paths differ only in their ending, so
    // change them together.
    const char* picture;
};

// The index is the fish kind, counted from 0, while the files count from 1: kind 0 is fish01 and
// kind 23 is fish24. The fish tables are sized by enFishKind_No, so an entry too many does not
// compile, but an entry too few does, and leaves null or 0 at the end. A new kind therefore needs
// its entry in each of them, at the same index.
inline constexpr Sheet szFishBigPictureRes[enFishKind_No] = {
    {"games/fish/fish/fish01.plist", "games/fish/fish/fish01.png"},
    {"games/fish/fish/fish02.plist", "games/fish/fish/fish02.png"},
    {"games/fish/fish/fish03.plist", "games/fish/fish/fish03.png"},
    {"games/fish/fish/fish04.plist", "games/fish/fish/fish04.png"},
    {"games/fish/fish/fish05.plist", "games/fish/fish/fish05.png"},
    {"games/fish/fish/fish06.plist", "games/fish/fish/fish06.png"},
    {"games/fish/fish/fish07.plist", "games/fish/fish/fish07.png"},
    {"games/fish/fish/fish08.plist", "games/fish/fish/fish08.png"},
    {"games/fish/fish/fish09.plist", "games/fish/fish/fish09.png"},
    {"games/fish/fish/fish10.plist", "games/fish/fish/fish10.png"},
    {"games/fish/fish/fish11.plist", "games/fish/fish/fish11.png"},
    {"games/fish/fish/fish12.plist", "games/fish/fish/fish12.png"},
    {"games/fish/fish/fish13.plist", "games/fish/fish/fish13.png"},
    {"games/fish/fish/fish14.plist", "games/fish/fish/fish14.png"},
    {"games/fish/fish/fish15.plist", "games/fish/fish/fish15.png"},
    {"games/fish/fish/fish16.plist", "games/fish/fish/fish16.png"},
    {"games/fish/fish/fish17.plist", "games/fish/fish/fish17.png"},
    {"games/fish/fish/fish18.plist", "games/fish/fish/fish18.png"},
    {"games/fish/fish/fish19.plist", "games/fish/fish/fish19.png"},
    {"games/fish/fish/fish20.plist", "games/fish/fish/fish20.png"},
    {"games/fish/fish/fish21.plist", "games/fish/fish/fish21.png"},
    {"games/fish/fish/fish22.plist", "games/fish/fish/fish22.png"},
    {"games/fish/fish/fish23.plist", "games/fish/fish/fish23.png"},
    {"games/fish/fish/fish24.plist", "games/fish/fish/fish24.png"},
};

/// Swimming.
inline constexpr const char* szFishFilePrefixName[enFishKind_No] = {
    "FISH_1_",  "FISH_2_",  "FISH_3_",  "FISH_4_",  "FISH_5_",  "FISH_6_",  "FISH_7_",  "FISH_8_",
    "FISH_9_",  "FISH_10_", "FISH_11_", "FISH_12_", "FISH_13_", "FISH_14_", "FISH_15_", "FISH_16_",
    "FISH_17_", "FISH_18_", "FISH_19_", "FISH_20_", "FISH_21_", "FISH_22_", "FISH_23_", "FISH_24_"};
// Goes with szFishFilePrefixName at the same index: kind 7 has the prefix FISH_8_ and 39 frames,
// the most, and kind 1 has FISH_2_ and 5, the fewest. A count above the number of pictures asks
// for one that does not exist, which for an effect such as passingEffect means null instead of a
// sprite. A count below it cuts the animation short.
inline constexpr int szFishFrameNum[enFishKind_No] = {7, 5,  7,  10, 16, 9,  11, 39, 6, 8,  8,  9,
                                                      9, 16, 16, 9,  9,  11, 16, 16, 9, 16, 12, 10};

/// Dying.
inline constexpr const char* szFishScareFilePrefixName[enFishKind_No] = {
    "FISH_SCARE_1_",  "FISH_SCARE_2_",  "FISH_SCARE_3_",  "FISH_SCARE_4_",  "FISH_SCARE_5_",  "FISH_SCARE_6_",
    "FISH_SCARE_7_",  "FISH_SCARE_8_",  "FISH_SCARE_9_",  "FISH_SCARE_10_", "FISH_SCARE_11_", "FISH_SCARE_12_",
    "FISH_SCARE_13_", "FISH_SCARE_14_", "FISH_SCARE_15_", "FISH_SCARE_16_", "FISH_SCARE_17_", "FISH_SCARE_18_",
    "FISH_SCARE_19_", "FISH_SCARE_20_", "FISH_SCARE_21_", "FISH_SCARE_22_", "FISH_SCARE_23_", "FISH_SCARE_24_"};
// Goes with the FISH_SCARE_ prefixes and is not interchangeable with szFishFrameNum: kind 7 has 8
// frames here against 39 there, and kind 22 only 2 against 12. Just kind 0 has the same number, 7,
// in both, so a mix-up would not show on that kind.
inline constexpr int szFishScareFrameNum[enFishKind_No] = {7, 4, 4, 7, 4, 4, 3, 8, 4, 7, 3, 5,
                                                           5, 4, 3, 5, 5, 3, 4, 4, 4, 4, 2, 3};
// A repeat count: 1 for kinds 0 to 12 and 2 from kind 13 on. Taken with szFishScareFrameNum, kind
// 12 comes to 5 x 1 = 5 pictures and kind 13 to 4 x 2 = 8. The step lies at the same kind as the
// first entry of szFishDieExtraEffect, so look at both tables when a kind changes from small to
// big.
inline constexpr int nFishDieEffectPlayNum[enFishKind_No] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                                             1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};

// A prefix, without number or ending. The zeros at its end belong to the file name: numbered from
// 1, as passingEffect does it, the first picture is Broken_stars_001.png.
inline constexpr char kStars[] = "games/fish/tools/fishDieEffect/Broken_stars_00";
// Serves two separate runs of kinds, 18 to 20 and 22 to 23, so a change to these pictures shows on
// five kinds.
inline constexpr char kBlast[] = "games/fish/tools/fishDieEffect/z";
// Serves kind 21 alone. Its 0 is part of the name too, so the first picture is dieEffect01.png.
inline constexpr char kSplash[] = "games/fish/tools/fishDieEffect/dieEffect0";
/// The burst behind a big fish that dies; null for the small kinds.
inline constexpr const char* szFishDieExtraEffect[enFishKind_No] = {
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, kStars,  kStars,  kStars,  kStars,  kStars,  kBlast,  kBlast,  kBlast,  kSplash, kBlast,  kBlast};
// The count belongs to the burst and not to the kind: 10 for kStars, 14 for kBlast, 8 for kSplash,
// and 0 where there is no burst. Give a kind another burst and this entry has to follow. Kind 21
// moved to kBlast with its 8 left in place would stop after 8 of the 14 pictures.
inline constexpr int nFishDieExtraFrameNum[enFishKind_No] = {0, 0,  0,  0,  0,  0,  0,  0,  0,  0, 0,  0,
                                                             0, 10, 10, 10, 10, 10, 14, 14, 14, 8, 14, 14};
// This follows the burst as well: 2 for kStars, 3 for kBlast and 6 for kSplash. The 0 of the small
// kinds only fills the place. Used as a scale it would shrink a sprite to nothing, so test the
// prefix for null before reading the count or the scale.
inline constexpr int nFishDieExtraEffectScaleNum[enFishKind_No] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                                   0, 2, 2, 2, 2, 2, 3, 3, 3, 6, 3, 3};

// Kinds 0 to 12 have a sound each, numbered one above the kind, so kind 4 has FishDying05. From
// kind 13 on they all share one file. No entry is null here, whereas szHitFishMusicEffect below
// has to be tested before its entry is used.
inline constexpr const char* szFishDyingMusicEffect[enFishKind_No] = {"sounds/Effect/FishDying01.mp3",
                                                                      "sounds/Effect/FishDying02.mp3",
                                                                      "sounds/Effect/FishDying03.mp3",
                                                                      "sounds/Effect/FishDying04.mp3",
                                                                      "sounds/Effect/FishDying05.mp3",
                                                                      "sounds/Effect/FishDying06.mp3",
                                                                      "sounds/Effect/FishDying07.mp3",
                                                                      "sounds/Effect/FishDying08.mp3",
                                                                      "sounds/Effect/FishDying09.mp3",
                                                                      "sounds/Effect/FishDying10.mp3",
                                                                      "sounds/Effect/FishDying11.mp3",
                                                                      "sounds/Effect/FishDying12.mp3",
                                                                      "sounds/Effect/FishDying13.mp3",
                                                                      "sounds/BaoZha.mp3",
                                                                      "sounds/BaoZha.mp3",
                                                                      "sounds/BaoZha.mp3",
                                                                      "sounds/BaoZha.mp3",
                                                                      "sounds/BaoZha.mp3",
                                                                      "sounds/BaoZha.mp3",
                                                                      "sounds/BaoZha.mp3",
                                                                      "sounds/BaoZha.mp3",
                                                                      "sounds/BaoZha.mp3",
                                                                      "sounds/BaoZha.mp3",
                                                                      "sounds/BaoZha.mp3"};
/// Null for most kinds.
inline constexpr const char* szHitFishMusicEffect[enFishKind_No] = {nullptr,
                                                                    nullptr,
                                                                    nullptr,
                                                                    nullptr,
                                                                    nullptr,
                                                                    nullptr,
                                                                    "sounds/Effect/hitfish07.mp3",
                                                                    "sounds/Effect/HitFish08.mp3",
                                                                    "sounds/Effect/hitfish09.mp3",
                                                                    "sounds/Effect/HitFish10.mp3",
                                                                    "sounds/Effect/HitFish11.mp3",
                                                                    "sounds/Effect/HitFish12.mp3",
                                                                    "sounds/Effect/HitFish13.mp3",
                                                                    nullptr,
                                                                    nullptr,
                                                                    "sounds/Effect/hitfish106.mp3",
                                                                    "sounds/Effect/hitfish107.mp3",
                                                                    nullptr,
                                                                    nullptr,
                                                                    nullptr,
                                                                    nullptr,
                                                                    nullptr,
                                                                    nullptr,
                                                                    nullptr};

inline constexpr char szCloudPictureName[] = "tools/Clouds.png";
// Indexed by ornament kind, not by fish kind. The pictures stand in the order of the enum, so a
// kind inserted in its middle needs its picture inserted at the same place, or the later kinds get
// their neighbour's.
inline constexpr const char* szOrnamentPictureName[enOrnamentKind_No] = {
    "tools/glasses.png",      "tools/Buoy.png",  "tools/SunGlasses.png", "tools/Flower.png", "tools/KingCrown.png",
    "tools/AcousticWave.png", "tools/Laser.png", "tools/Cloak.png",      "tools/Crown.png"};

// By map type

inline constexpr const char* s_szMapFilePath[] = {"map/Y_B01.png", "map/Y_B02.png", "map/Y_B03.png",
                                                  "map/Y_B04.png", "map/Y_B05.png", "map/Y_B06.png",
                                                  "map/Y_B07.png", "map/Y_B08.png", "map/Y_B09.png"};
/// The picture that slides in ahead of the map.
inline constexpr const char* s_szMapConnectPath[] = {
    "map/connect_9_1.png", "map/connect_1_2.png", "map/connect_2_3.png", "map/connect_3_4.png", "map/connect_4_5.png",
    "map/connect_5_6.png", "map/connect_6_7.png", "map/connect_7_8.png", "map/connect_8_9.png"};
// Nine entries for map types 0 to 8, like the two tables above, but only seven different files:
// map 7 repeats the music of map 4, and map 8 that of map 3. The music counts from 0 and the map
// pictures from 1, so map 2 pairs Y_B03 with BGSound2. None of the three tables states its size,
// so the compiler does not notice when one falls short, and reading past its end is undefined. A
// tenth map needs an entry in each.
inline constexpr const char* szBackgroundMusicName[] = {
    "sounds/BGSound0.mp3", "sounds/BGSound1.mp3", "sounds/BGSound2.mp3", "sounds/BGSound3.mp3", "sounds/BGSound4.mp3",
    "sounds/BGSound5.mp3", "sounds/BGSound6.mp3", "sounds/BGSound4.mp3", "sounds/BGSound3.mp3"};
/// The music of a map change and of the parade that follows it.
inline constexpr char szYueBinMusic[] = "sounds/WaveEnter.mp3";

// The cannon layer

inline constexpr const char* s_szWaveResPath[] = {
    "wave/water_01.png",  "wave/water_02.png",  "wave/water_03.png",  "wave/water_04.png",  "wave/water_05.png",
    "wave/water_06.png",  "wave/water_07.png",  "wave/water_08.png",  "wave/water_09.png",  "wave/water_010.png",
    "wave/water_011.png", "wave/water_012.png", "wave/water_013.png", "wave/water_014.png", "wave/water_015.png",
    "wave/water_016.png", "wave/water_017.png", "wave/water_018.png", "wave/water_019.png", "wave/water_020.png",
    "wave/water_021.png", "wave/water_022.png", "wave/water_023.png", "wave/water_024.png", "wave/water_025.png",
    "wave/water_026.png", "wave/water_027.png", "wave/water_028.png", "wave/water_029.png", "wave/water_030.png",
    "wave/water_031.png", "wave/water_032.png", "wave/water_033.png", "wave/water_034.png", "wave/water_035.png",
    "wave/water_036.png"};
/// By cannon level.
inline constexpr const char* s_szBulletResPath[] = {"bullet-1.png", "bullet-2.png", "bullet-3.png", "bullet-4.png",
                                                    "bullet-5.png", "bullet-6.png", "bullet-7.png", "bullet-8.png",
                                                    "bullet-9.png", "bullet-10.png"};
// A prefix that still needs its frame number. Frames are found by their exact name, so the
// spelling has to stay that of the pictures, even where it differs from the constant's own name.
inline constexpr char szIconNetFramePrefixName[] = "IonNet_";
// Another prefix, cut off before the number. Neither this one nor szIconNetFramePrefixName has a
// frame count in this header, so whoever plays them has to bring it.
inline constexpr char s_szProItemEffect[] = "tools/items/drop/eff_edge_effect03_";
/// The caption of a won item, by item type; null for none.
inline constexpr const char* s_szItemEffectFont[] = {nullptr,
                                                     nullptr,
                                                     nullptr,
                                                     "tools/items/drop/drop_phonecard_text.png",
                                                     "tools/items/drop/drop_trumpet_text.png",
                                                     "tools/items/drop/drop_light_text.png",
                                                     "tools/items/drop/drop_flower_text.png",
                                                     "tools/items/drop/drop_misfirecannon_text.png",
                                                     "tools/items/drop/drop_slipper_text.png",
                                                     "tools/items/drop/drop_exchangeTicket_text.png",
                                                     "tools/items/drop/zidongpao_text.png",
                                                     "tools/items/drop/suodingpao_text.png"};

} // namespace fish::ResourceConfig
