/*
 * Supplies the nickname list that a RandomSettings object starts with, through the default
 * initializer of its Nicknames member.
 */
#include "device/random/random_settings.h"

namespace Kivo::Services::Random {

// Builds a new vector on each call and returns it by value, so changing the list of one settings
// object leaves the others alone.
std::vector<std::string> RandomSettings::DefaultNicknames() {
  // The header promises 100 names in order: twelve rows of eight and a last row of four. A new
  // name has to replace an old one or change that promise, and goes in its sorted place; digits
  // sort before letters, so Sp1ke stands ahead of Spark11.
  return {"AceBlaze",  "AquaFang",  "ArcNova7",   "AshWolf",   "AstroKid",  "Axel99",    "BeastMode", "BitCrush",
          "BlazeX",    "BlueJinx",  "BoltRush",   "Boomer42",  "BrickTop",  "ByteHex",   "CandyRex",  "CaptRio",
          "ChaosAim",  "ChipZero",  "Cinder8",    "CloudNine", "CosmoCat",  "CrazyDuck", "CritHit",   "DashLynx",
          "DeltaFox",  "DizzyBee",  "Dr4gon",     "DuskRider", "EchoStorm", "EmberJet",  "FizzPop",   "FlashFin",
          "FrostBite", "FuzzyOwl",  "GhostPaw",   "GigaBolt",  "GlitchKid", "GoldRush7", "GrimTaco",  "Gumbo",
          "HexaRay",   "HyperNut",  "IceQueen",   "IronMole",  "JadeViper", "JetLag",    "Jinx3r",    "JumboJet",
          "KiloWatt",  "KingPing",  "Kr4ken",     "LavaLamp",  "LazyPanda", "LuckyBun",  "Lumen5",    "MadHatter",
          "MegaByte",  "MintChip",  "MoonPie",    "MrWobble",  "NeonNinja", "NightOwl",  "NitroYak",  "Nova21",
          "OmegaRay",  "OnyxFist",  "PixelPug",   "PlasmaCat", "PopCorn99", "ProtoMax",  "Pyro4",     "QuasarQ",
          "QuickSilv", "RadRacoon", "RazorBack",  "RocketJo",  "RubyRush",  "SaltyFox",  "ShadowOwl", "SkyDiver",
          "SlimeKing", "SnowFlake", "SonicBoom",  "Sp1ke",     "Spark11",   "StarDust",  "TacoCat",   "ThunderJo",
          "TinyTitan", "ToxicWasp", "TurboSnail", "UltraVex",  "VenomKid",  "Vortex3",   "WarpZone",  "WildCard",
          "WizKid",    "XenoFly",   "YetiMan",    "ZapZebra"};
}

}  // namespace Kivo::Services::Random
