# Writes clicks.ogg, the Ogg Vorbis file the sound tests time: a tone with a
# click every quarter second, so that it holds short blocks among the long.
# Run as: python3 make-clicks.py 44100 1.5 -0.1 clicks.ogg (libvorbisenc).
import ctypes as C, math, random, sys
ogg=C.CDLL("libogg.so.0"); vb_=C.CDLL("libvorbis.so.0"); ve=C.CDLL("libvorbisenc.so.2")
class Info(C.Structure): _fields_=[("version",C.c_int),("channels",C.c_int),("rate",C.c_long),("u",C.c_long),("n",C.c_long),("l",C.c_long),("w",C.c_long),("cs",C.c_void_p)]
class Packet(C.Structure): _fields_=[("packet",C.c_void_p),("bytes",C.c_long),("bos",C.c_long),("eos",C.c_long),("gp",C.c_int64),("no",C.c_int64)]
class Page(C.Structure): _fields_=[("h",C.POINTER(C.c_ubyte)),("hl",C.c_long),("b",C.POINTER(C.c_ubyte)),("bl",C.c_long)]
rate=int(sys.argv[1]); secs=float(sys.argv[2]); q=float(sys.argv[3])
vi=Info(); vb_.vorbis_info_init(C.byref(vi))
assert ve.vorbis_encode_init_vbr(C.byref(vi),1,C.c_long(rate),C.c_float(q))==0
vc=C.create_string_buffer(1<<12); vb_.vorbis_comment_init(vc)
vd=C.create_string_buffer(1<<16); vb=C.create_string_buffer(1<<16); os_=C.create_string_buffer(1<<16)
vb_.vorbis_analysis_init(vd,C.byref(vi)); vb_.vorbis_block_init(vd,vb)
ogg.ogg_stream_init(os_,1234)
h=Packet();hc=Packet();hd=Packet()
vb_.vorbis_analysis_headerout(vd,vc,C.byref(h),C.byref(hc),C.byref(hd))
for p in (h,hc,hd): ogg.ogg_stream_packetin(os_,C.byref(p))
out=bytearray(); pg=Page()
def emit(): out.extend(C.string_at(pg.h,pg.hl)); out.extend(C.string_at(pg.b,pg.bl))
while ogg.ogg_stream_flush(os_,C.byref(pg)): emit()
vb_.vorbis_analysis_buffer.restype=C.POINTER(C.POINTER(C.c_float))
total=int(rate*secs); random.seed(7); done=0; eos=False
while not eos:
    n=min(1024,total-done)
    if n>0:
        buf=vb_.vorbis_analysis_buffer(vd,n)
        for i in range(n):
            t=done+i
            click = (t % (rate//4)) < 40
            buf[0][i]= (random.uniform(-0.9,0.9) if click else 0.3*math.sin(2*math.pi*440*t/rate))
        vb_.vorbis_analysis_wrote(vd,n); done+=n
    else: vb_.vorbis_analysis_wrote(vd,0)
    while vb_.vorbis_analysis_blockout(vd,vb)==1:
        vb_.vorbis_analysis(vb,None); vb_.vorbis_bitrate_addblock(vb)
        op=Packet()
        while vb_.vorbis_bitrate_flushpacket(vd,C.byref(op)):
            ogg.ogg_stream_packetin(os_,C.byref(op))
            while ogg.ogg_stream_pageout(os_,C.byref(pg)):
                emit()
                if ogg.ogg_page_eos(C.byref(pg)): eos=True
open(sys.argv[4],'wb').write(out); print(len(out))
