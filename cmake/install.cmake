# Installation of the program beside its data files.
