-- Music and effects, through the one AudioManager. It keeps the player's volumes from run to run.
local sound = {}

function sound.play(name)
    if AudioManager.instance then AudioManager.instance:PlayEffect(name, 1) end
end

function sound.start()
    Loader.LoadAsset("audio", function(template)
        local audio = Engine.Instantiate(template)
        audio:SetActive(true) -- A loaded template is kept inactive, and so is its copy.
        AudioManager.instance:AddClips(audio)
        AudioManager.instance:PlayMusic("music")
    end)
end

return sound
