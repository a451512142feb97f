/*
 * Holds the on/off switches that choose framework services, together with two general switches, as
 * one data asset. The member initialisers give the state of a freshly made record.
 */
#pragma once

#include "engine/core/fields.h"
#include "engine/resources/asset.h"
#include "framework/settings/i_kivo_settings.h"

namespace Kivo::Settings {

// Which framework services the project bootstrap registers, and the container's and
// bootstraps' debug lines. Loaded from "KivoSettings".
struct KivoSettings final : Engine::DataAsset, Services::IKivoSettings {
  // The container lets only its debug lines depend on this; its errors are written regardless. A
  // container without settings treats it as false.
  bool Debug = false;
  bool ClearEditorConsole = false;
  // The five switches from here to Preferences start on; those after them start off and must be
  // chosen.
  bool CoroutineRunner = true;
  bool EventBus = true;
  bool Factory = true;
  bool Logger = true;
  bool Preferences = true;
  bool Analytics = false;
  bool AssetProvider = false;
  bool Audio = false;
  bool CountryChecker = false;
  bool DateTime = false;
  bool FirebaseApp = false;
  bool FirebaseRemoteConfig = false;
  bool Localization = false;
  bool Mediation = false;
  bool Notification = false;
  bool Numbers = false;
  bool Quality = false;
  bool Random = false;
  bool SaveLoad = false;
  bool SceneLoader = false;
  bool Social = false;
  bool StateMachine = false;
  bool EngineGaming = false;
  bool Vibration = false;
  bool WebGL = false;

  // Repeats the members by hand, so a new switch must be added here as well as declared above.
  ENGINE_FIELDS(Debug, ClearEditorConsole, CoroutineRunner, EventBus, Factory, Logger, Preferences, Analytics,
                AssetProvider, Audio, CountryChecker, DateTime, FirebaseApp, FirebaseRemoteConfig, Localization,
                Mediation, Notification, Numbers, Quality, Random, SaveLoad, SceneLoader, Social, StateMachine,
                EngineGaming, Vibration, WebGL)
};

}  // namespace Kivo::Settings
