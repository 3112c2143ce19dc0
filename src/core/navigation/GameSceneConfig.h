#pragma once

/// The names of the five scenes.
namespace velmora::GameSceneConfig {

inline constexpr const char* SpashScreenScene = "Splash";
inline constexpr const char* LoginScene = "Login";
inline constexpr const char* MenuScene = "Menu";
inline constexpr const char* GameScene = "Game";
inline constexpr const char* TpBattleScene = "TpBattle";

}  // namespace velmora::GameSceneConfig
