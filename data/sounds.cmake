# The shipped sounds: data/login.wav, logout.wav, tick.wav and data/sounds/*.wav.
set(sound_outputs
  ${BRINDALE_STAGE_DIR}/data/login.wav ${BRINDALE_STAGE_DIR}/data/logout.wav ${BRINDALE_STAGE_DIR}/data/tick.wav
  "${BRINDALE_STAGE_DIR}/data/sounds/Alarm Clock.wav" ${BRINDALE_STAGE_DIR}/data/sounds/Bell.wav
  ${BRINDALE_STAGE_DIR}/data/sounds/Chimes.wav "${BRINDALE_STAGE_DIR}/data/sounds/Gentle Rise.wav"
  ${BRINDALE_STAGE_DIR}/data/sounds/Beeper.wav)
add_custom_command(OUTPUT ${sound_outputs}
  COMMAND make_sounds ${BRINDALE_STAGE_DIR}/data
  DEPENDS make_sounds
  COMMENT "Generating the shipped sounds")
brindale_stage_output(${sound_outputs})
