-- The first script to run, at start-up and again after each soft restart.
require("hosts") -- Reads where the servers are now, before anything waits for a load.
require("sound").start()
local ui = require("ui")
ui.start(function() ui.show("title") end)
