-- The first script to run, at start-up and again after each soft restart.
require("sound").start()
require("ui").show("title")
