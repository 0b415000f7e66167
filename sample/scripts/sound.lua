-- Music and effects, each with a volume that lasts from run to run.
local sound = {}
local sources, clips = {}, {}

function sound.volume(channel)
    return Engine.PlayerPrefs.GetFloat(channel .. "Volume", 0.5)
end

function sound.setVolume(channel, volume)
    sources[channel].volume = volume
    Engine.PlayerPrefs.SetFloat(channel .. "Volume", volume)
end

function sound.play(name)
    if clips[name] then sources.effects:PlayOneShot(clips[name]) end
end

function sound.start()
    for _, channel in ipairs({ "music", "effects" }) do
        sources[channel] = Engine.GameObject(channel):AddComponent(Engine.AudioSource)
        sources[channel].volume = sound.volume(channel)
    end
    for _, name in ipairs({ "click", "reward" }) do
        Loader.LoadAsset(name, function(clip) clips[name] = clip end)
    end
    Loader.LoadAsset("music", function(clip)
        sources.music.clip, sources.music.loop = clip, true
        sources.music:Play()
    end)
end

return sound
