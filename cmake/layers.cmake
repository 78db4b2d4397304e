# The layers of src/, lowest first. A folder includes itself and folders on earlier lines; check_layers.cmake enforces it.
set(VANTORO_ENGINE_LAYERS
  "engine/core"
  "engine/store engine/tween"
  "engine/device"
  "engine/net engine/locale engine/render engine/audio"
  "engine/bundle engine/physics engine/text engine/anim"
  "engine/input"
  "engine/ui engine/scratch"
  "engine/app")

set(VANTORO_GAME_LAYERS
  "toolkit"
  "shell localization"
  "content gate"
  "shelf"
  "services"
  "gameplay"
  "menu parents"
  "startup"
  "scenes")
